#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/imported_orbit.h"

namespace kestrava {

// The pieces every element format is read with.

// A field that holds one decimal number among blanks ("  0.574590",
// "-2.0", "1.2e-3"), read the same under every locale; nothing when the field
// is blank, holds anything else, or lies past the line's end.
std::optional<double> DecimalField(std::string_view field);

// Characters `first` to `last` of a line, counted from 1 as the formats'
// documents count them, cut at the line's end.
std::string_view Columns(std::string_view line, size_t first, size_t last);

// The text without blanks at either end.
std::string_view Trimmed(std::string_view text);

// The Julian Date of a Gregorian calendar date with a fraction of its day
// (0h on the day's first instant); nothing when the month is not 1-12 or the
// day not from 1 to under 32.
std::optional<double> JulianDateOf(int year, int month, double day);

// Words naming the line's first field that failed: "the perihelion distance
// in columns 31-39, "abc", is not a number".
std::string FieldFault(std::string_view what, size_t first, size_t last, std::string_view text);

// A number of a fixed-column format: what it is and its columns, from 1.
struct Field {
  const char* What;
  size_t First, Last;
};

// Reads the numbers of one line of a fixed-column format, keeping the words
// of the first field that fails.
class FieldReader {
 public:
  explicit FieldReader(std::string_view line) : line_(line) {}
  // The field's number; 0 when it fails.
  double Number(const Field& f);
  // The same, or `blank` when the field is all blanks.
  double Optional(const Field& f, double blank);
  // Empty while every field read so far is a number.
  const std::string& Fault() const { return fault_; }

 private:
  std::string_view line_;
  std::string fault_;
};

// Reads "C/2022 E3 (ZTF)", "1P/Halley", "P/2019 LD2 (ATLAS)" into its
// designation ("C/2022 E3", "1P"): the text before a "/" that ends a periodic
// number, or before " (" for the provisional ones; the whole when neither.
std::string CometDesignation(std::string_view name);

// True for a comet's name or designation: "1P/Halley", "C/2022 E3", "P/2010 A2".
bool IsCometName(std::string_view name);

// Why the elements describe no orbit ("the perihelion distance, -1 au, is not
// above 0"); empty when they do: q above 0, e from 0 to under 100, the
// inclination from 0 to 180 degrees.
std::string OrbitFault(const ImportedOrbit& elements);

// The time of perihelion of a closed orbit with mean anomaly meanDeg at
// epochJd (TT) and semi-major axis au, by the Sun's Gaussian constant; the
// passage nearest the epoch.
double PerihelionFromMeanAnomaly(double epochJd, double meanDeg, double semiMajorAu);

}  // namespace kestrava
