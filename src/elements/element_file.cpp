#include "elements/element_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cctype>

#include "common/regular_file.h"
#include "elements/element_fields.h"
#include "elements/element_lines.h"

namespace kestrava {
namespace {

// Takes the lines of a text one by one, as they come from the blocks read.
class ElementTextReader {
 public:
  void Line(std::string_view line, bool ended) {
    ++number_;
    if (!reading_.Unread.empty()) return;
    if (line.find('\0') != std::string_view::npos) {
      reading_.Unread = "holds binary data (line " + std::to_string(number_) + ")";
      return;
    }
    if (line.starts_with("----------") && reading_.Elements.empty()) {
      // MPCORB.DAT's heading ends here: its lines were no faults, and its
      // first says nothing of the format.
      reading_.Faults.clear();
      reading_.Format = ElementFormat::None;
      return;
    }
    if (Trimmed(line).empty() || Trimmed(line).front() == '#') return;
    if (reading_.Format == ElementFormat::None) reading_.Format = FormatOfLine(line);
    ElementLine read = reading_.Format == ElementFormat::Edb      ? ReadEdbLine(line)
                       : reading_.Format == ElementFormat::Mpcorb ? ReadMpcorbLine(line)
                                                                  : ReadCometLine(line);
    if (read.Read) {
      reading_.Elements.push_back(std::move(*read.Read));
    } else if (!read.Fault.empty()) {
      if (!ended) {
        reading_.Unread = "ends in the middle of line " + std::to_string(number_) +
                          " (" + read.Fault + "): the file looks cut short";
        return;
      }
      reading_.Faults.push_back({number_, std::move(read.Fault)});
    }
  }

  ElementReading Finish() {
    if (reading_.Unread.empty() && reading_.Elements.empty())
      reading_.Unread = reading_.Faults.empty() ? "holds no orbital elements"
                                                : "holds no line of orbital elements that can be read";
    if (!reading_.Unread.empty()) {
      reading_.Elements.clear();
      reading_.Faults.clear();
    }
    return std::move(reading_);
  }

 private:
  ElementReading reading_;
  int number_ = 0;
};

// Hands the complete lines of `text` to the reader and returns what is left
// after the last line end. Unless the text is the last, a CR at its end waits
// for the next block, which may begin with the LF of a CR LF.
std::string_view SplitLines(std::string_view text, bool last, ElementTextReader& reader) {
  size_t start = 0;
  while (true) {
    const size_t end = text.find_first_of("\r\n", start);
    if (end == std::string_view::npos || (!last && end + 1 == text.size() && text[end] == '\r'))
      return text.substr(start);
    reader.Line(text.substr(start, end - start), true);
    start = end + 1;
    if (text[end] == '\r' && start < text.size() && text[start] == '\n') ++start;
  }
}

}  // namespace

std::string_view ElementFormatName(ElementFormat format) {
  switch (format) {
    case ElementFormat::None:
      return "unknown";
    case ElementFormat::MpcComet:
      return "MPC comet";
    case ElementFormat::Mpcorb:
      return "MPCORB";
    case ElementFormat::Edb:
      return "XEphem";
  }
  return "unknown";
}

ElementFormat FormatOfLine(std::string_view line) {
  // The fixed-column formats hold no comma before their names (a comet's
  // reference, "98, 1083", may have one).
  if (line.find(',') < 60) return ElementFormat::Edb;
  if (UnpackedEpoch(Columns(line, 21, 25))) return ElementFormat::Mpcorb;
  return ElementFormat::MpcComet;
}

ElementReading ReadElementText(std::string_view text) {
  ElementTextReader reader;
  const std::string_view rest = SplitLines(text, true, reader);
  if (!rest.empty()) reader.Line(rest, false);
  return reader.Finish();
}

ElementReading ReadElementFile(const std::filesystem::path& file) {
  std::string reason;
  const int fd = OpenRegularFile(file, kLargestElementFile, reason);
  if (fd < 0) {
    ElementReading refused;
    refused.Unread = reason;
    return refused;
  }
  ElementTextReader reader;
  constexpr size_t kBlock = 1 << 20;
  std::string carried;
  std::string block(kBlock, '\0');
  while (true) {
    const ssize_t got = ::read(fd, block.data(), kBlock);
    if (got < 0) {
      ::close(fd);
      ElementReading refused;
      refused.Unread = "cannot be read to its end";
      return refused;
    }
    if (got == 0) break;
    carried.append(block.data(), static_cast<size_t>(got));
    const std::string_view rest = SplitLines(carried, false, reader);
    carried = std::string(rest);
  }
  ::close(fd);
  const std::string_view rest = SplitLines(carried, true, reader);
  if (!rest.empty()) reader.Line(rest, false);
  return reader.Finish();
}

}  // namespace kestrava
