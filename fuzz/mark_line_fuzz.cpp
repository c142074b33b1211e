// Any text as a mark file: every line of 14 characters or more is a mark at a
// position its two-character fields can give, and no other line is.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "catalog/mark_file.h"
#include "fuzz_check.h"

using namespace kestrava;

namespace {

// Two-character fields read at most 99 (or -9): 99h 99m 99s and 99 deg 99'.
constexpr double kLargestRa = (99 + 99 / 60.0 + 99 / 3600.0) * 15;
constexpr double kLargestDec = 99 + 99 / 60.0;

void CheckLine(std::string_view line) {
  const std::optional<Mark> mark = ReadMarkLine(line);
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  Require(mark.has_value() == (line.size() >= 14), "a mark exactly for lines of 14 or more");
  if (!mark) return;
  Require(std::fabs(mark->Ra) <= kLargestRa && std::fabs(mark->Dec) <= kLargestDec,
          "position within what the fields can hold");
  Require(mark->Name == (line.size() > 16 ? line.substr(16) : std::string_view()),
          "the name is the rest of the line from position 17");
}

// Lines of the text by a plain split at LF, CR LF or CR, and the marks among them.
size_t MarkLinesOf(std::string_view text) {
  size_t marks = 0;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view line = text.substr(start, end - start);
    CheckLine(line);
    if (line.size() >= 14) ++marks;
    start = end + 1;
    if (end < text.size() && text[end] == '\r' && start < text.size() && text[start] == '\n') {
      ++start;
    }
  }
  return marks;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  CheckLine(text);
  std::istringstream in(text);
  size_t marks = 0;
  ReadMarks(in, [&marks](const Mark&) { ++marks; });
  Require(marks == MarkLinesOf(text), "every mark line of the file is handed over");
  return 0;
}
