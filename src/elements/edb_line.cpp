/*
 * Reads one comma-separated orbit line into an ImportedOrbit, or says in words why it cannot. The
 * line is split at its commas, the second field picks one of three layouts, and the field count is
 * checked before the orbit's fields are read by index. Two local readers, one for numbers and one
 * for dates, share a string that keeps the first failure and return 0 for a bad field, so each
 * layout can be read straight through. The checks common to the three follow, with OrbitFault
 * last.
 */
#include <cmath>
#include <vector>

#include "elements/element_fields.h"
#include "elements/element_lines.h"

namespace kestrava {
namespace {

std::vector<std::string_view> FieldsOf(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  while (true) {
    const size_t comma = line.find(',', start);
    // On the last field comma is npos, and the huge count is cut at the line's end. A trailing
    // comma gives one more, empty field.
    fields.push_back(line.substr(start, comma - start));
    if (comma == std::string_view::npos) return fields;
    start = comma + 1;
  }
}

// The first of a field's alternatives: "1/5.25/2024|1/1/2020|1/1/2030" is
// the epoch followed by the span its elements are good for.
std::string_view FirstAlternative(std::string_view field) {
  return Trimmed(field.substr(0, field.find('|')));
}

// "month/day.fraction/year" as a Julian Date (TT).
std::optional<double> EdbDate(std::string_view text) {
  text = FirstAlternative(text);
  // With no slash at all, first + 1 wraps to 0 and the second search finds none either.
  const size_t first = text.find('/'), second = text.find('/', first + 1);
  if (first == std::string_view::npos || second == std::string_view::npos) return std::nullopt;
  const std::optional<double> month = DecimalField(text.substr(0, first));
  const std::optional<double> day = DecimalField(text.substr(first + 1, second - first - 1));
  const std::optional<double> year = DecimalField(text.substr(second + 1));
  // The values are still doubles here: the whole-number and range tests come before the int casts,
  // so a year of 1e300 never reaches one.
  if (!month || !day || !year || *month != std::floor(*month) || !(*month >= 1 && *month <= 12) ||
      *year != std::floor(*year) || std::fabs(*year) > 1e5)
    return std::nullopt;
  return JulianDateOf(static_cast<int>(*year), static_cast<int>(*month), *day);
}

}  // namespace

ElementLine ReadEdbLine(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (Trimmed(line).empty() || Trimmed(line).front() == '#') return {};
  const std::vector<std::string_view> fields = FieldsOf(line);
  const std::string_view type = fields.size() > 1 ? FirstAlternative(fields[1]) : "";
  // The count that each layout's highest index needs: the elliptic one reads up to fields[12],
  // hence 13. A 0 marks any other type.
  const size_t wanted = type == "e" ? 13 : type == "h" ? 11 : type == "p" ? 10 : 0;
  if (wanted == 0) return {std::nullopt, "not an elliptic, hyperbolic or parabolic orbit"};
  if (fields.size() < wanted)
    return {std::nullopt, "fewer than " + std::to_string(wanted) + " fields"};

  std::string fault;
  const auto number = [&](size_t index) -> double {
    std::string_view text = fields[index];
    // The elliptic magnitudes say their law by a letter: "H3.34", "g5.5".
    if (index == 11 && type == "e" && !Trimmed(text).empty() &&
        (Trimmed(text).front() == 'H' || Trimmed(text).front() == 'g'))
      text = Trimmed(text).substr(1);
    const std::optional<double> value = DecimalField(text);
    if (!value && fault.empty())
      fault = "field " + std::to_string(index + 1) + ", \"" + std::string(Trimmed(text)) +
              "\", is not a number";
    return value.value_or(0);
  };
  const auto date = [&](size_t index) -> double {
    const std::optional<double> value = EdbDate(fields[index]);
    if (!value && fault.empty())
      fault = "field " + std::to_string(index + 1) + ", \"" +
              std::string(FirstAlternative(fields[index])) + "\", is not a month/day/year date";
    return value.value_or(0);
  };

  ImportedOrbit e;
  e.Name = FirstAlternative(fields[0]);
  double equinox = 0;
  if (type == "e") {
    e.InclinationDeg = number(2);
    e.NodeDeg = number(3);
    e.PerihelionArgDeg = number(4);
    const double a = number(5);
    e.Eccentricity = number(7);
    const double mean = number(8);
    e.EpochJd = date(9);
    equinox = number(10);
    e.AbsoluteMagnitude = number(11);
    e.Slope = number(12);
    e.Law = Trimmed(fields[11]).starts_with('H') ? MagnitudeLaw::Asteroid : MagnitudeLaw::Comet;
    // A bad field has read as 0, which could fail this test and hide the field's own words, so the
    // test applies only while fault is empty.
    if (fault.empty() && (!(a > 0) || e.Eccentricity >= 1))
      return {std::nullopt, "the mean distance and eccentricity give no closed orbit"};
    // a = 2.5 au with e = 0.2 gives q = 2.5 * 0.8 = 2 au.
    e.PerihelionAu = a * (1 - e.Eccentricity);
    e.PerihelionJd = PerihelionFromMeanAnomaly(e.EpochJd, mean, a);
  } else if (type == "h") {
    e.PerihelionJd = date(2);
    e.InclinationDeg = number(3);
    e.NodeDeg = number(4);
    e.PerihelionArgDeg = number(5);
    e.Eccentricity = number(6);
    e.PerihelionAu = number(7);
    equinox = number(8);
    e.AbsoluteMagnitude = number(9);
    e.Slope = number(10);
  } else {
    // This layout puts the node after the perihelion distance and has no eccentricity field, so
    // its indexes differ from the hyperbolic ones.
    e.PerihelionJd = date(2);
    e.InclinationDeg = number(3);
    e.PerihelionArgDeg = number(4);
    e.PerihelionAu = number(5);
    e.NodeDeg = number(6);
    equinox = number(7);
    e.AbsoluteMagnitude = number(8);
    e.Slope = number(9);
    e.Eccentricity = 1;
  }
  if (!fault.empty()) return {std::nullopt, fault};
  if (equinox != 2000) return {std::nullopt, "the equinox is not 2000"};
  if (e.Name.empty()) return {std::nullopt, "no name in the first field"};
  if (type != "e") {
    e.EpochJd = e.PerihelionJd;
    e.Law = MagnitudeLaw::Comet;
  }
  // An elliptic orbit counts as a comet by its name alone, whatever its magnitude law; an asteroid
  // keeps its full name as its designation.
  const bool comet = type != "e" || IsCometName(e.Name);
  e.Kind = comet ? BodyKind::Comet : BodyKind::Asteroid;
  e.Designation = comet ? CometDesignation(e.Name) : e.Name;
  if (std::string reason = OrbitFault(e); !reason.empty()) return {std::nullopt, reason};
  ElementLine result;
  result.Read = std::move(e);
  return result;
}

}  // namespace kestrava
