/*
 * Reads a whole element text or file by passing its lines, one at a time, to an ElementTextReader.
 * The first line that is neither blank nor a comment fixes the format, unless a heading's dashes
 * undo that choice, and later lines go to that format's reader. Orbits and faults gather in one
 * ElementReading. Once Unread is set the lines that follow are ignored, and Finish drops what was
 * gathered, so a caller gets either elements or a reason.
 */
#include "elements/element_file.h"

#include "elements/element_fields.h"
#include "elements/element_lines.h"
#include "elements/line_blocks.h"

namespace kestrava {
namespace {

// Takes the lines of a text one by one, as they come from the blocks read.
class ElementTextReader {
 public:
  void Line(std::string_view line, bool ended) {
    // Counted before any return, so fault numbers match the lines as they were delivered.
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
      // An unterminated last line that reads well is kept; one that fails is taken as a sign of a
      // cut file, and the elements before it are given up as well.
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
    // Moves the result out, so a reader is good for one Finish.
    return std::move(reading_);
  }

 private:
  ElementReading reading_;
  int number_ = 0;
};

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

// With no comma, find returns npos, which is far above 60, so the line goes on to the packed epoch
// test.
ElementFormat FormatOfLine(std::string_view line) {
  // The fixed-column formats hold no comma before their names (a comet's
  // reference, "98, 1083", may have one).
  if (line.find(',') < 60) return ElementFormat::Edb;
  if (UnpackedEpoch(Columns(line, 21, 25))) return ElementFormat::Mpcorb;
  return ElementFormat::MpcComet;
}

ElementReading ReadElementText(std::string_view text) {
  ElementTextReader reader;
  SplitTextLines(text, [&reader](std::string_view line, bool ended) { reader.Line(line, ended); });
  return reader.Finish();
}

ElementReading ReadElementFile(const std::filesystem::path& file) {
  ElementTextReader reader;
  std::string reason;
  if (!ReadLinesInBlocks(
          file, kLargestElementFile,
          [&reader](std::string_view line, bool ended) { reader.Line(line, ended); }, reason)) {
    // Starts from a fresh reading because the reader may already hold elements from earlier
    // blocks.
    ElementReading refused;
    refused.Unread = reason;
    return refused;
  }
  return reader.Finish();
}

}  // namespace kestrava
