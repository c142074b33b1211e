/*
 * Turns a text of satellite element sets into records plus a list of the lines that could not be
 * used. A single pass sorts the lines into names, first lines and second lines, holding back at
 * most one name and one first line until a later line settles them. ReadPair then checks a
 * complete pair and cuts it into fixed columns, each handed to a small reader for its number
 * format. The readers return nullopt on bad input, which Take turns into a message. Held lines are
 * views into the caller's text; finished sets own copies.
 */
#include "satellites/two_line_elements.h"

#include <erfa.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

namespace kestrava {
namespace {

// Both element lines are 69 columns: 68 of data and the checksum.
constexpr std::size_t kLineLength = 69;

std::string_view Trimmed(std::string_view s) {
  const auto first = s.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = s.find_last_not_of(" \t");
  return s.substr(first, last - first + 1);
}

std::optional<double> DecimalField(std::string_view field) {
  field = Trimmed(field);
  // from_chars takes a minus but no plus, so the plus of "+.00001234" is removed first.
  if (!field.empty() && field[0] == '+') field.remove_prefix(1);
  if (field.empty()) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  // The whole field must be used up, so "12.5x" fails instead of reading as 12.5. from_chars also
  // accepts "inf" and "nan", which isfinite turns away.
  if (error != std::errc() || end != field.data() + field.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::optional<int> IntegerField(std::string_view field) {
  field = Trimmed(field);
  if (field.empty()) return std::nullopt;
  int value = 0;
  const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
  if (error != std::errc() || end != field.data() + field.size()) return std::nullopt;
  return value;
}

// A blank optional count (element number, revolution number) reads as 0.
std::optional<int> CountField(std::string_view field) {
  if (Trimmed(field).empty()) return 0;
  const auto value = IntegerField(field);
  if (!value || *value < 0) return std::nullopt;
  return value;
}

// Digits with an assumed leading decimal point, e.g. the eccentricity "0006703".
std::optional<double> AssumedPointField(std::string_view field) {
  field = Trimmed(field);
  if (field.empty()) return std::nullopt;
  for (const char c : field)
    if (c < '0' || c > '9') return std::nullopt;
  // "0006703" becomes "0.0006703". The joined string lives until the call has returned, which is
  // enough because the result is a plain number.
  return DecimalField(std::string("0.") + std::string(field));
}

// The compact exponent form " 12345-3" = 0.12345e-3, with an optional sign.
std::optional<double> ExponentField(std::string_view field) {
  field = Trimmed(field);
  double sign = 1;
  // The mantissa's sign is taken off first, because AssumedPointField accepts digits alone:
  // "-11606-4" leaves "11606-4".
  if (!field.empty() && (field[0] == '-' || field[0] == '+')) {
    sign = field[0] == '-' ? -1 : 1;
    field.remove_prefix(1);
  }
  // The last sign splits mantissa from exponent: "11606-4" gives 0.11606 and 4, and with the sign
  // taken above the result is -0.11606e-4.
  const auto mark = field.find_last_of("+-");
  // The sign must stand between two non-empty parts. A blank field has none and fails, while
  // "00000-0" reads as 0.
  if (mark == std::string_view::npos || mark == 0 || mark + 1 == field.size()) return std::nullopt;
  const auto mantissa = AssumedPointField(field.substr(0, mark));
  const auto exponent = IntegerField(field.substr(mark + 1));
  if (!mantissa || !exponent || field.substr(mark + 1).find_first_of("+-") != std::string_view::npos)
    return std::nullopt;
  return sign * *mantissa * std::pow(10.0, field[mark] == '-' ? -*exponent : *exponent);
}

// Five digits, or a letter (A..Z without I and O, for 10..33) and four digits.
std::optional<int> CatalogField(std::string_view field) {
  field = Trimmed(field);
  if (field.empty() || field.size() > 5) return std::nullopt;
  int lead = 0;
  const char first = field[0];
  if (first >= 'A' && first <= 'Z' && first != 'I' && first != 'O' && field.size() == 5) {
    // Each comparison is 1 when true and closes the gap of a skipped letter: H is 17, J is 10 + 9
    // - 1 = 18 and Z is 10 + 25 - 2 = 33. "A0001" thus reads as 100001.
    lead = 10 + (first - 'A') - (first > 'I') - (first > 'O');
    field.remove_prefix(1);
    const auto rest = IntegerField(field);
    // IntegerField trims blanks, so "A 123" would pass as 100123 without the digit test.
    if (!rest || *rest < 0 || field.find_first_not_of("0123456789") != std::string_view::npos)
      return std::nullopt;
    return lead * 10000 + *rest;
  }
  if (field.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  return IntegerField(field);
}

// A line with its 1-based place in the text. Text is a view and owns nothing; Number 0 marks an
// empty slot.
struct NumberedLine {
  std::string_view Text;
  int Number = 0;
};

// Checks a line's length and checksum; returns the fault, empty when sound.
std::string LineFault(const NumberedLine& line, ChecksumCheck check) {
  // Length is checked even when checksums are ignored, since the column cuts in ReadPair rely on
  // 69 characters. Text[0] exists because IsElementLine has let the line through.
  if (line.Text.size() < kLineLength)
    return "line " + std::string(1, line.Text[0]) + " has " + std::to_string(line.Text.size()) +
           " columns, " + std::to_string(kLineLength) + " expected";
  if (check == ChecksumCheck::Ignore) return {};
  const char given = line.Text[kLineLength - 1];
  const int expected = TwoLineChecksum(line.Text);
  if (given < '0' || given > '9' || given - '0' != expected)
    return "checksum '" + std::string(1, given) + "' in column 69, the line's digits give " +
           std::to_string(expected);
  return {};
}

// Reads one field or records the fault naming its columns (1-based).
template <typename Reader>
bool Take(const NumberedLine& line, std::size_t from, std::size_t to, const char* what, Reader read,
          auto& out, TwoLineProblem& problem) {
  // Columns are inclusive at both ends: 3 to 7 becomes substr(2, 5).
  const auto value = read(line.Text.substr(from - 1, to - from + 1));
  if (!value) {
    problem = {line.Number, std::string(what) + " in columns " + std::to_string(from) + "-" +
                                std::to_string(to) + " does not read: \"" +
                                std::string(line.Text.substr(from - 1, to - from + 1)) + "\""};
    return false;
  }
  out = *value;
  return true;
}

std::optional<TwoLineElements> ReadPair(const NumberedLine& first, const NumberedLine& second,
                                        ChecksumCheck check, TwoLineProblem& problem) {
  for (const auto* line : {&first, &second}) {
    if (auto fault = LineFault(*line, check); !fault.empty()) {
      problem = {line->Number, fault};
      return std::nullopt;
    }
  }
  TwoLineElements set;
  int year = 0;
  int secondCatalog = 0;
  // The chain stops at the first field that fails, so problem describes that field and later ones
  // are not tried.
  const bool read =
      Take(first, 3, 7, "the catalogue number", CatalogField, set.CatalogNumber, problem) &&
      Take(first, 19, 20, "the epoch year", IntegerField, year, problem) &&
      Take(first, 21, 32, "the epoch day", DecimalField, set.EpochDay, problem) &&
      Take(first, 34, 43, "the mean motion's derivative", DecimalField, set.MeanMotionDot, problem) &&
      Take(first, 45, 52, "the mean motion's second derivative", ExponentField,
           set.MeanMotionDotDot, problem) &&
      Take(first, 54, 61, "the drag term", ExponentField, set.Bstar, problem) &&
      Take(first, 65, 68, "the element set number", CountField, set.ElementNumber, problem) &&
      Take(second, 3, 7, "the catalogue number", CatalogField, secondCatalog, problem) &&
      Take(second, 9, 16, "the inclination", DecimalField, set.InclinationDeg, problem) &&
      Take(second, 18, 25, "the ascending node", DecimalField, set.AscendingNodeDeg, problem) &&
      Take(second, 27, 33, "the eccentricity", AssumedPointField, set.Eccentricity, problem) &&
      Take(second, 35, 42, "the argument of perigee", DecimalField, set.PerigeeArgumentDeg,
           problem) &&
      Take(second, 44, 51, "the mean anomaly", DecimalField, set.MeanAnomalyDeg, problem) &&
      Take(second, 53, 63, "the mean motion", DecimalField, set.MeanMotionRevPerDay, problem) &&
      Take(second, 64, 68, "the revolution number", CountField, set.RevolutionNumber, problem);
  if (!read) return std::nullopt;
  // IntegerField lets "-1" through as a year, hence the lower bound. The day may be anything from
  // 1 up to but not including 367, so 366.5, noon on the last day of a leap year, is accepted.
  if (year < 0 || year > 99 || set.EpochDay < 1 || set.EpochDay >= 367) {
    problem = {first.Number, "the epoch in columns 19-32 is not a year and day of the year"};
    return std::nullopt;
  }
  // The decoded numbers are compared, not their text, so "5" padded with blanks agrees with
  // "00005".
  if (secondCatalog != set.CatalogNumber) {
    problem = {second.Number, "catalogue number " + std::to_string(secondCatalog) +
                                  " differs from line " + std::to_string(first.Number) + "'s " +
                                  std::to_string(set.CatalogNumber)};
    return std::nullopt;
  }
  // Two-digit years: 57..99 are 1957..1999, the first launches; 00..56 are 2000..2056.
  set.EpochYear = year < 57 ? 2000 + year : 1900 + year;
  set.Classification = first.Text[7];
  set.Designator = std::string(Trimmed(first.Text.substr(9, 8)));
  set.Line1 = std::string(first.Text.substr(0, kLineLength));
  set.Line2 = std::string(second.Text.substr(0, kLineLength));
  return set;
}

// The blank after the digit is required, so a name such as "1998 A" is not taken for an element
// line.
bool IsElementLine(std::string_view line, char number) {
  return line.size() >= 2 && line[0] == number && line[1] == ' ';
}

}  // namespace

// Only mjd is used; zero receives the fixed offset of the Modified Julian Date. A day is taken off
// because EpochDay starts at 1: for 2000, 1 January is 51544, the result is 51543, and EpochDay
// 1.5 leads to 51544.5.
double EpochYearZeroMjd(const TwoLineElements& set) {
  double zero = 0, mjd = 0;
  eraCal2jd(set.EpochYear, 1, 1, &zero, &mjd);
  return mjd - 1;
}

// Stops before column 69, so the checksum is not part of its own sum; a shorter line is summed as
// far as it goes. "1 25544U" gives 1+2+5+5+4+4 = 21, so 1.
int TwoLineChecksum(std::string_view line) {
  int sum = 0;
  for (std::size_t i = 0; i < line.size() && i + 1 < kLineLength; ++i) {
    if (line[i] >= '0' && line[i] <= '9') sum += line[i] - '0';
    if (line[i] == '-') sum += 1;
  }
  return sum % 10;
}

TwoLineText ReadTwoLineElements(std::string_view text, ChecksumCheck check) {
  TwoLineText result;
  // The name line and the line 1 waiting for what follows them; number 0 when none.
  NumberedLine name, first;
  const auto dropFirst = [&] {
    if (first.Number == 0) return;
    result.Problems.push_back({first.Number, "line 1 is not followed by its line 2"});
    // The set's name went with it.
    first = {};
    name = {};
  };
  const auto dropName = [&] {
    if (name.Number != 0) result.Problems.push_back({name.Number, "a name line without elements"});
    name = {};
  };
  int number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    auto end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    auto line = text.substr(start, end - start);
    start = end + 1;
    ++number;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    // Blank lines are already counted in number. Skipping them leaves the waiting lines in place,
    // so a pair may have blank lines inside it.
    if (Trimmed(line).empty()) continue;
    if (IsElementLine(line, '1')) {
      dropFirst();
      first = {line, number};
    } else if (IsElementLine(line, '2')) {
      if (first.Number == 0) {
        result.Problems.push_back({number, "line 2 without its line 1"});
        name = {};
        continue;
      }
      TwoLineProblem problem;
      if (auto set = ReadPair(first, {line, number}, check, problem)) {
        set->Name = std::string(Trimmed(name.Text));
        result.Sets.push_back(std::move(*set));
      } else {
        result.Problems.push_back(std::move(problem));
      }
      // Both slots are emptied whether or not the pair could be read, so a fault stays with its
      // own set.
      first = {};
      name = {};
    } else {
      // dropFirst has to run before dropName: it clears the name of an unfinished set, which
      // dropName would otherwise report as well.
      dropFirst();
      dropName();
      if (line.size() >= 2 && line[0] == '0' && line[1] == ' ') line.remove_prefix(2);
      name = {line, number};
    }
  }
  // The end of the text settles whatever is still waiting.
  dropFirst();
  dropName();
  return result;
}

}  // namespace kestrava
