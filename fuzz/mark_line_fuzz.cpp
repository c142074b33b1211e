// Any text as a mark file: every line of 14 characters or more that is not
// all blanks is a mark or a fault, and no other line is either; a mark has
// the values ReadNumber gives its fields, a place on the sky; lines come out
// the same whatever the size of the blocks they are read in.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/mark_file.h"
#include "catalog/text_input.h"
#include "common/number_text.h"
#include "fuzz_check.h"

using namespace kestrava;

namespace {

double FieldByReadNumber(std::string_view line, size_t start) {
  return ReadNumber(line.substr(start, 2));
}

// A line that may be a mark: long enough and not all blanks.
bool MayBeMark(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line.size() >= 14 && line.find_first_not_of(" \t") != std::string_view::npos;
}

void CheckLine(std::string_view line) {
  const MarkLine read = ReadMarkLine(line);
  const std::optional<Mark>& mark = read.Read;
  Require(mark.has_value() + !read.Fault.empty() == MayBeMark(line),
          "a mark or a fault exactly for lines of 14 or more that are not blank");
  if (!mark) return;
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const double hours = FieldByReadNumber(line, 0) + FieldByReadNumber(line, 3) / 60 +
                       FieldByReadNumber(line, 6) / 3600;
  const double sign = line[9] == '-' ? -1 : 1;
  Require(mark->Ra == hours / 24 * 360, "right ascension from the fields as ReadNumber reads them");
  Require(mark->Dec == (FieldByReadNumber(line, 10) + FieldByReadNumber(line, 13) / 60) * sign,
          "declination from the fields as ReadNumber reads them");
  Require(mark->Ra >= 0 && mark->Ra < 360 && std::fabs(mark->Dec) <= 90,
          "a mark is a place on the sky");
  Require(mark->Name == (line.size() > 16 ? line.substr(16) : std::string_view()),
          "the name is the rest of the line from position 17");
}

// The lines of a text by a plain split at LF, CR LF or CR.
std::vector<std::string_view> LinesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
    if (end < text.size() && text[end] == '\r' && start < text.size() && text[start] == '\n') {
      ++start;
    }
  }
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckLine(text);
  // The reader cuts each line at the longest, and then takes a UTF-8
  // byte-order mark off the first one, as an editor's file has it.
  std::vector<std::string_view> expected = LinesOf(text);
  for (size_t i = 0; i < expected.size(); ++i) {
    CheckLine(expected[i]);
    expected[i] = expected[i].substr(0, kLongestTextLine);
    if (i == 0 && expected[i].starts_with(kUtf8ByteOrderMark)) {
      expected[i].remove_prefix(kUtf8ByteOrderMark.size());
    }
  }
  size_t markLines = 0;
  for (std::string_view line : expected) {
    if (MayBeMark(line)) ++markLines;
  }

  std::istringstream blocks(text);
  TextLineReader reader(blocks, size > 0 ? 1 + data[0] % 7 : 1);
  std::string line;
  for (std::string_view want : expected) {
    Require(reader.Next(line) && line == want,
            "small blocks give the same lines, cut at the longest");
  }
  Require(!reader.Next(line), "no line after the last");

  std::istringstream in(text);
  size_t marks = 0;
  const MarkReading reading = ReadMarks(in, [&marks](const Mark&) { ++marks; });
  Require(reading.Marks == static_cast<int>(marks), "the marks handed over are counted");
  Require(marks + reading.RefusedLines == markLines,
          "every line that may be a mark is handed over or refused");
  Require(MarkReadingMessage(reading, "f").empty() == (reading.RefusedLines == 0),
          "a message exactly when a line is refused");
  return 0;
}
