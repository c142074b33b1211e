/*
 * Turns one fixed-column line of an MPCORB file into an ImportedOrbit or a reason for refusing it.
 * ReadMpcorbLine takes the numbers by column through one FieldReader, derives the perihelion
 * distance and time from them, and names the object last. The readable designation is preferred
 * and split by NameFromReadable; the packed one is unpacked only when that is blank.
 */
#include <cctype>

#include "elements/element_fields.h"
#include "elements/element_lines.h"

namespace kestrava {
namespace {

constexpr Field kH{"the absolute magnitude", 9, 13};
constexpr Field kG{"the slope parameter", 15, 19};
constexpr Field kMean{"the mean anomaly", 27, 35};
constexpr Field kPeri{"the argument of perihelion", 38, 46};
constexpr Field kNode{"the ascending node", 49, 57};
constexpr Field kIncl{"the inclination", 60, 68};
constexpr Field kE{"the eccentricity", 71, 79};
constexpr Field kA{"the semi-major axis", 93, 103};

// "(1) Ceres" is number 1 named Ceres; "(3200) Phaethon"; "2025 AB" has no
// number; "(12345) 1993 FT8" is numbered and unnamed.
void NameFromReadable(std::string_view readable, ImportedOrbit& e) {
  if (readable.size() > 2 && readable.front() == '(') {
    const size_t close = readable.find(')');
    // Empty brackets are not taken as a number, so the designation cut out here has at least one
    // character.
    if (close != std::string_view::npos && close > 1) {
      e.Designation = readable.substr(1, close - 1);
      e.Name = Trimmed(readable.substr(close + 1));
      if (e.Name.empty()) e.Name = e.Designation;
      return;
    }
  }
  e.Designation = readable;
  e.Name = readable;
}

}  // namespace

ElementLine ReadMpcorbLine(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  ElementLine result;
  // A blank line is no fault: it gives neither an orbit nor a reason.
  if (Trimmed(line).empty()) return result;
  FieldReader fields(line);
  ImportedOrbit e;
  e.AbsoluteMagnitude = fields.Optional(kH, 99);
  e.Slope = fields.Optional(kG, 0.15);
  const std::optional<double> epoch = UnpackedEpoch(Columns(line, 21, 25));
  const double mean = fields.Number(kMean);
  e.PerihelionArgDeg = fields.Number(kPeri);
  e.NodeDeg = fields.Number(kNode);
  e.InclinationDeg = fields.Number(kIncl);
  e.Eccentricity = fields.Number(kE);
  const double a = fields.Number(kA);
  // The reader's fault is looked at once, after all the fields, and before anything is derived
  // from them.
  if (!fields.Fault().empty()) return {std::nullopt, fields.Fault()};
  if (!epoch) return {std::nullopt, "the epoch in columns 21-25 is not a packed date"};
  // Written as !(a > 0) so that a NaN is refused too. Past this test the perihelion distance is
  // positive: a = 2.5 and e = 0.2 give 2.5 * 0.8 = 2 au.
  if (!(a > 0) || e.Eccentricity >= 1)
    return {std::nullopt, "the semi-major axis and eccentricity give no closed orbit"};
  e.EpochJd = *epoch;
  e.PerihelionAu = a * (1 - e.Eccentricity);
  e.PerihelionJd = PerihelionFromMeanAnomaly(e.EpochJd, mean, a);

  const std::string_view readable = Trimmed(Columns(line, 167, 194));
  if (!readable.empty()) {
    NameFromReadable(readable, e);
  } else if (const std::optional<std::string> unpacked = UnpackedDesignation(Columns(line, 1, 7))) {
    e.Designation = *unpacked;
    e.Name = *unpacked;
  } else {
    return {std::nullopt, "the designation in columns 1-7 is not a packed number or designation"};
  }
  if (std::string reason = OrbitFault(e); !reason.empty()) return {std::nullopt, reason};
  result.Read = std::move(e);
  return result;
}

}  // namespace kestrava
