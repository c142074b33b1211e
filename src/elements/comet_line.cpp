/*
 * Turns one fixed-column comet line into an ImportedOrbit or a fault in words. The numbers are
 * read first through one FieldReader, which remembers the first bad field, so a single check after
 * the last read covers them. The dates then become Julian Dates, the name and designation are
 * settled, and OrbitFault has the last say on the ranges. A blank line comes back with neither
 * orbit nor fault.
 */
#include <cmath>

#include "elements/element_fields.h"
#include "elements/element_lines.h"

namespace kestrava {
namespace {

constexpr Field kYear{"the perihelion year", 15, 18};
constexpr Field kMonth{"the perihelion month", 20, 21};
constexpr Field kDay{"the perihelion day", 23, 29};
constexpr Field kQ{"the perihelion distance", 31, 39};
constexpr Field kE{"the eccentricity", 42, 49};
constexpr Field kPeri{"the argument of perihelion", 52, 59};
constexpr Field kNode{"the ascending node", 62, 69};
constexpr Field kIncl{"the inclination", 72, 79};
constexpr Field kEpoch{"the epoch", 82, 89};
constexpr Field kH{"the absolute magnitude", 92, 95};
constexpr Field kK{"the slope", 97, 100};

}  // namespace

ElementLine ReadCometLine(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  ElementLine result;
  if (Trimmed(line).empty()) return result;
  FieldReader fields(line);
  ImportedOrbit e;
  e.Kind = BodyKind::Comet;
  e.Law = MagnitudeLaw::Comet;
  const double year = fields.Number(kYear), month = fields.Number(kMonth);
  const double day = fields.Number(kDay);
  e.PerihelionAu = fields.Number(kQ);
  e.Eccentricity = fields.Number(kE);
  e.PerihelionArgDeg = fields.Number(kPeri);
  e.NodeDeg = fields.Number(kNode);
  e.InclinationDeg = fields.Number(kIncl);
  const double epoch = fields.Optional(kEpoch, 0);
  e.AbsoluteMagnitude = fields.Optional(kH, 99);
  e.Slope = fields.Optional(kK, 4);
  // A failed field has read as 0, so nothing may be computed from the numbers before this return.
  if (!fields.Fault().empty()) return {std::nullopt, fields.Fault()};

  // The fields hold any number ("9e99"): the date's range is checked first.
  const std::optional<double> perihelion =
      std::fabs(year) <= 9999 && month >= 1 && month <= 12
          ? JulianDateOf(static_cast<int>(year), static_cast<int>(month), day)
          : std::nullopt;
  // The casts drop a fraction, so without the floor tests a year of 24.5 would pass as 24.
  if (year != std::floor(year) || month != std::floor(month) || !perihelion)
    return {std::nullopt, "the perihelion date in columns 15-29 is not a date"};
  e.PerihelionJd = *perihelion;
  e.EpochJd = e.PerihelionJd;
  if (epoch != 0) {
    // The range is tested before the cast, since a double too large for a long has no defined
    // conversion.
    if (!(epoch >= 10000101 && epoch <= 99991231))
      return {std::nullopt, "the epoch in columns 82-89 is not a date"};
    // 20240315 splits into 2024, 202403 % 100 = 3 and 15.
    const long whole = static_cast<long>(epoch);
    const std::optional<double> jd =
        JulianDateOf(static_cast<int>(whole / 10000), static_cast<int>(whole / 100 % 100),
                     static_cast<double>(whole % 100));
    if (whole != epoch || !jd) return {std::nullopt, "the epoch in columns 82-89 is not a date"};
    e.EpochJd = *jd;
  }

  e.Name = Trimmed(Columns(line, 103, 158));
  if (e.Name.empty()) {
    const std::optional<std::string> provisional = UnpackedDesignation(Columns(line, 6, 12));
    const std::string_view periodic = Trimmed(Columns(line, 1, 4));
    if (!periodic.empty()) {
      // "0001" loses its zeros and takes the type letter of column 5: "1P". Index 4 exists because
      // the fields read above reach at least column 72.
      const size_t digits = periodic.find_first_not_of('0');
      e.Name =
          std::string(periodic.substr(digits == std::string_view::npos ? 0 : digits)) + line[4];
    } else if (provisional) {
      e.Name = std::string(Columns(line, 5, 5)) + "/" + *provisional;
    } else {
      return {std::nullopt, "no designation in columns 1-12 or name in columns 103-158"};
    }
  }
  e.Designation = CometDesignation(e.Name);
  if (std::string reason = OrbitFault(e); !reason.empty()) return {std::nullopt, reason};
  result.Read = std::move(e);
  return result;
}

}  // namespace kestrava
