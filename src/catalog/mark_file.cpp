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

// The number in the field of `width` characters from `start` (counted from 0),
// cut short where the line ends. Fields of digits and blanks, nearly all of a
// catalogue, are added up directly: ReadNumber gives them the same value.
double Field(std::string_view line, size_t start, size_t width) {
  const std::string_view field = line.substr(start, width);
  int value = 0;
  for (char c : field) {
    if (c >= '0' && c <= '9') {
      value = value * 10 + (c - '0');
    } else if (c != ' ' && c != '\t') {
      return ReadNumber(field);
    }
  }
  return value;
}

}  // namespace

std::optional<Mark> ReadMarkLine(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  if (line.size() < kShortestMarkLine) return std::nullopt;
  const double hours = Field(line, 0, 2) + Field(line, 3, 2) / 60 + Field(line, 6, 2) / 3600;
  const double sign = line[kSignPosition] == '-' ? -1 : 1;
  Mark mark;
  mark.Ra = hours / 24 * 360;
  mark.Dec = (Field(line, 10, 2) + Field(line, 13, 2) / 60) * sign;
  if (line.size() > kNameStart) mark.Name = std::string(line.substr(kNameStart));
  return mark;
}

void ReadMarks(std::istream& in, const std::function<void(const Mark&)>& onMark) {
  TextLineReader lines(in);
  std::string line;
  while (lines.Next(line)) {
    if (const std::optional<Mark> mark = ReadMarkLine(line)) onMark(*mark);
  }
}

bool ReadMarkFile(const std::filesystem::path& file,
                  const std::function<void(const Mark&)>& onMark) {
  InputFile in;
  std::string reason;
  if (!OpenForReading(file, in, reason)) return false;
  ReadMarks(in, onMark);
  return true;
}

}  // namespace kestrava
