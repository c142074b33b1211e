/*
 * Supplies the parsing, date and orbit helpers that the element line readers share. Trimmed and
 * Columns return views into the caller's text, so their results last no longer than that text
 * does. FieldReader chains the pieces: Columns cuts the field, DecimalField parses it and
 * FieldFault words a failure.
 */
#include "elements/element_fields.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace kestrava {

std::string_view Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

std::string_view Columns(std::string_view line, size_t first, size_t last) {
  // Columns count from 1; a first of 0 would wrap in the subtraction below. A 20-character line
  // asked for 15 to 29 gives its last 6.
  if (first > line.size()) return {};
  return line.substr(first - 1, last - first + 1);
}

std::optional<double> DecimalField(std::string_view field) {
  std::string_view text = Trimmed(field);
  if (text.empty()) return std::nullopt;
  if (text.front() == '+') text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end test refuses leftovers such as "12x", and the finite test the "inf" and "nan" that
  // from_chars accepts.
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::optional<double> JulianDateOf(int year, int month, double day) {
  if (month < 1 || month > 12 || !(day >= 1 && day < 32)) return std::nullopt;
  // Meeus, Astronomical Algorithms, 7.1, for the Gregorian calendar.
  if (month <= 2) {
    year -= 1;
    month += 12;
  }
  // 2000 January 1.5 arrives here as year 1999, month 13: century is 19, leap is 2 - 19 + 4 = -13,
  // and the sum is 2452653 + 428 + 1.5 - 13 - 1524.5 = 2451545.
  const int century = year / 100;
  const int leap = 2 - century + century / 4;
  return std::floor(365.25 * (year + 4716)) + std::floor(30.6001 * (month + 1)) + day + leap -
         1524.5;
}

std::string FieldFault(std::string_view what, size_t first, size_t last, std::string_view text) {
  std::string words(what);
  words += " in columns " + std::to_string(first) + "-" + std::to_string(last) + ", \"";
  words += Trimmed(text);
  words += "\", is not a number";
  return words;
}

bool IsCometName(std::string_view name) {
  size_t i = 0;
  while (i < name.size() && std::isdigit(static_cast<unsigned char>(name[i]))) ++i;
  if (i + 1 >= name.size() || name[i + 1] != '/') return false;
  return std::string_view("PCDXIA").find(name[i]) != std::string_view::npos;
}

std::string CometDesignation(std::string_view name) {
  name = Trimmed(name);
  const size_t slash = name.find('/');
  // "1P/Halley" has its slash at index 2 and is cut to "1P"; "C/2022 E3 (ZTF)" has it at 1 and
  // goes on to the bracket.
  if (slash != std::string_view::npos && slash > 1 &&
      std::isdigit(static_cast<unsigned char>(name[0])))
    return std::string(name.substr(0, slash));
  const size_t bracket = name.find(" (");
  return std::string(Trimmed(name.substr(0, bracket)));
}

std::string OrbitFault(const ImportedOrbit& e) {
  const auto words = [](std::string_view what, double value, std::string_view rule) {
    return std::string(what) + ", " + std::to_string(value) + ", is not " + std::string(rule);
  };
  // Written as a negated range so that a NaN, which fails both comparisons, is refused too.
  if (!(e.PerihelionAu > 0 && e.PerihelionAu < 1e6))
    return words("the perihelion distance", e.PerihelionAu, "from 0 to 1e6 au");
  if (!(e.Eccentricity >= 0 && e.Eccentricity < 100))
    return words("the eccentricity", e.Eccentricity, "from 0 to under 100");
  if (!(e.InclinationDeg >= 0 && e.InclinationDeg <= 180))
    return words("the inclination", e.InclinationDeg, "from 0 to 180 degrees");
  return {};
}

double PerihelionFromMeanAnomaly(double epochJd, double meanDeg, double semiMajorAu) {
  // The Gaussian constant in degrees a day: the mean motion at 1 au.
  constexpr double kGaussianDegPerDay = 0.01720209895 * 57.29577951308232;
  // Kepler's third law: at 4 au the divisor is 4 * 2 = 8. The axis must be above 0.
  const double motion = kGaussianDegPerDay / (semiMajorAu * std::sqrt(semiMajorAu));
  // A mean anomaly of 350 wraps to -10, which puts the perihelion after the epoch, at 1 au by
  // about 10.1 days.
  const double wrapped = std::remainder(meanDeg, 360.0);
  return epochJd - wrapped / motion;
}

double FieldReader::Number(const Field& f) {
  const std::string_view text = Columns(line_, f.First, f.Last);
  const std::optional<double> value = DecimalField(text);
  if (!value && fault_.empty()) fault_ = FieldFault(f.What, f.First, f.Last, text);
  return value.value_or(0);
}

// Blankness is tested first, so a field with bad text still goes to Number and leaves a fault.
double FieldReader::Optional(const Field& f, double blank) {
  return Trimmed(Columns(line_, f.First, f.Last)).empty() ? blank : Number(f);
}

}  // namespace kestrava
