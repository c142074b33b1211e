#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kestrava {

// One satellite's mean elements as a two-line element set gives them, in the
// set's own units, read but not yet converted for the propagator.
struct TwoLineElements {
  // The name line of a three-line set, trimmed; empty for a bare pair.
  std::string Name;
  int CatalogNumber = 0;
  char Classification = 'U';
  // The launch designator, e.g. "98067A", trimmed; may be empty.
  std::string Designator;
  // Epoch: the full year (1957..2056) and the day of that year, 1.0 at 0h UTC
  // of 1 January.
  int EpochYear = 0;
  double EpochDay = 0;
  // First and second time derivatives of the mean motion over 2 and over 6
  // (revolutions per day squared and cubed), and the drag term B* (per Earth radius).
  double MeanMotionDot = 0;
  double MeanMotionDotDot = 0;
  double Bstar = 0;
  int ElementNumber = 0;
  // Degrees, the eccentricity a fraction, the mean motion revolutions per day.
  double InclinationDeg = 0;
  double AscendingNodeDeg = 0;
  double Eccentricity = 0;
  double PerigeeArgumentDeg = 0;
  double MeanAnomalyDeg = 0;
  double MeanMotionRevPerDay = 0;
  int RevolutionNumber = 0;
  // The two lines as read (69 columns, without what followed), to be saved again.
  std::string Line1, Line2;
};

// A line the reader could not take, by its number in the text (1-based).
struct TwoLineProblem {
  int LineNumber = 0;
  std::string Reason;
};

struct TwoLineText {
  std::vector<TwoLineElements> Sets;
  std::vector<TwoLineProblem> Problems;
};

// Whether the checksum in column 69 is held to the line's digits. Hand-made
// sets (the propagator's verification set among them) carry wrong ones.
enum class ChecksumCheck { Verify, Ignore };

// Reads two-line (TLE) and three-line (3LE) element text: each set is a line
// "1 ..." and a line "2 ..." of the same satellite, optionally after a name
// line (a leading "0 " is dropped). Columns follow the published layout; text
// after column 69 and blank lines are ignored; "\r\n" endings are accepted. A
// bad line is reported with its number and the fault (bad checksum, short line,
// a number that does not read, lines of different satellites, a line 2 without
// its line 1) and its set is dropped; every other set is kept.
TwoLineText ReadTwoLineElements(std::string_view text, ChecksumCheck check = ChecksumCheck::Verify);

// The Modified Julian Date (UTC) of 0 January 0h of the set's epoch year, from
// which its epoch day counts; the epoch is this plus EpochDay.
double EpochYearZeroMjd(const TwoLineElements& set);

// The checksum a line should carry: its digits summed, each minus sign
// counting one, over the first 68 columns, modulo 10.
int TwoLineChecksum(std::string_view line);

}  // namespace kestrava
