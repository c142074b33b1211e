#include "catalog/mark_file.h"

#include <string>

#include "catalog/text_input.h"
#include "common/number_text.h"

namespace kestrava {

namespace {

// The shortest mark line reaches the first digit of the arc minutes.
constexpr size_t kShortestMarkLine = 14;
constexpr size_t kNameStart = 16;
constexpr size_t kSignPosition = 9;

// A numeric field of a mark line: where it stands (from 0), what it holds,
// and the values it may take, from 0 to its limit.
struct FieldRule {
  size_t Start;
  const char* What;
  double Limit;
  bool LimitIncluded;
  const char* Range;
};

constexpr FieldRule kHours{0, "hours of right ascension", 24, false, "0 to 23"};
constexpr FieldRule kRaMinutes{3, "minutes of right ascension", 60, false, "0 to 59"};
constexpr FieldRule kRaSeconds{6, "seconds of right ascension", 60, false, "0 to 59"};
constexpr FieldRule kDegrees{10, "degrees of declination", 90, true, "0 to 90"};
constexpr FieldRule kArcMinutes{13, "arc minutes of declination", 60, false, "0 to 59"};

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// A field as a message quotes it: a byte that prints as no plain character
// (a file of another kind read as a mark file) shows as "?".
std::string Quoted(std::string_view field) {
  std::string text = "\"";
  for (char c : field) text += c >= ' ' && c <= '~' ? c : '?';
  return text + "\"";
}

// The number in a field two characters wide, cut short where the line ends:
// digits among blanks (nearly all of a catalogue) are added up directly, any
// other text must be one whole number. Blanks alone read as 0.
std::optional<double> FieldNumber(std::string_view field) {
  int value = 0;
  for (char c : field) {
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
    } else if (!IsBlank(c)) {
      return ReadSettingsNumber(field);
    }
  }
  return value;
}

// The value of one field, or nothing with `fault` set.
std::optional<double> ReadField(std::string_view line, const FieldRule& rule, std::string& fault) {
  const std::string_view field = line.substr(rule.Start, 2);
  const std::optional<double> value = FieldNumber(field);
  if (value && *value >= 0 && (rule.LimitIncluded ? *value <= rule.Limit : *value < rule.Limit)) {
    return value;
  }
  fault = std::string("the ") + rule.What + " in positions " + std::to_string(rule.Start + 1) +
          "-" + std::to_string(rule.Start + 2) + ", " + Quoted(field) + ", " +
          (value ? std::string("are not from ") + rule.Range : "are not a number");
  return std::nullopt;
}

}  // namespace

MarkLine ReadMarkLine(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  MarkLine read;
  if (line.size() < kShortestMarkLine) return read;
  bool blank = true;
  for (char c : line) blank = blank && IsBlank(c);
  if (blank) return read;
  const auto hours = ReadField(line, kHours, read.Fault);
  const auto raMinutes = hours ? ReadField(line, kRaMinutes, read.Fault) : std::nullopt;
  const auto raSeconds = raMinutes ? ReadField(line, kRaSeconds, read.Fault) : std::nullopt;
  const auto degrees = raSeconds ? ReadField(line, kDegrees, read.Fault) : std::nullopt;
  const auto arcMinutes = degrees ? ReadField(line, kArcMinutes, read.Fault) : std::nullopt;
  if (!arcMinutes) return read;
  const double dec = *degrees + *arcMinutes / 60;
  if (dec > 90) {
    read.Fault = "the declination in positions 10-15, " + Quoted(line.substr(kSignPosition, 6)) +
                 ", lies beyond the pole";
    return read;
  }
  Mark mark;
  mark.Ra = (*hours + *raMinutes / 60 + *raSeconds / 3600) / 24 * 360;
  mark.Dec = line[kSignPosition] == '-' ? -dec : dec;
  if (line.size() > kNameStart) mark.Name = std::string(line.substr(kNameStart));
  read.Read = std::move(mark);
  return read;
}

MarkReading ReadMarks(std::istream& in, const std::function<void(const Mark&)>& onMark) {
  MarkReading reading;
  TextLineReader lines(in);
  std::string line;
  for (int number = 1; lines.Next(line); ++number) {
    MarkLine read = ReadMarkLine(line);
    if (read.Read) {
      ++reading.Marks;
      onMark(*read.Read);
    } else if (!read.Fault.empty() && reading.RefusedLines++ == 0) {
      reading.FirstRefusedLine = number;
      reading.FirstFault = std::move(read.Fault);
    }
  }
  return reading;
}

MarkReading ReadMarkFile(const std::filesystem::path& file,
                         const std::function<void(const Mark&)>& onMark) {
  InputFile in;
  MarkReading unread;
  if (!OpenForReading(file, in, unread.Unread)) return unread;
  return ReadMarks(in, onMark);
}

std::string MarkReadingMessage(const MarkReading& reading, std::string_view name) {
  const std::string file = "Mark file \"" + std::string(name) + "\"";
  if (!reading.Unread.empty()) {
    return file + " cannot be read: " + reading.Unread + "; its marks are not drawn";
  }
  if (reading.RefusedLines == 0) return {};
  const std::string first =
      "line " + std::to_string(reading.FirstRefusedLine) + ": " + reading.FirstFault;
  if (reading.Marks == 0) {
    return file + " is no mark file: none of its lines gives a place on the sky (" + first +
           "); nothing of it is drawn";
  }
  const int others = reading.RefusedLines - 1;
  return file + ", " + first + "; that line" +
         (others == 0
              ? std::string(" is")
              : " and " + std::to_string(others) + (others == 1 ? " other" : " others") + " are") +
         " not drawn";
}

}  // namespace kestrava
