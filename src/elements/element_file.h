#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "common/imported_orbit.h"

namespace kestrava {

enum class ElementFormat : uint8_t { None, MpcComet, Mpcorb, Edb };

// The format's name as a message gives it: "MPC comet", "MPCORB", "XEphem".
std::string_view ElementFormatName(ElementFormat format);

// No element file comes near this: MPCORB.DAT, 1.4 million lines, is about
// 300 MB.
inline constexpr std::int64_t kLargestElementFile = std::int64_t{1} << 30;

struct ElementLineFault {
  int Line = 0;  // from 1
  std::string Reason;
};

// What the reading of an element file found.
struct ElementReading {
  // Why nothing of the file can be taken (it cannot be read, holds binary
  // data, ends in the middle of a line of elements, or holds no elements);
  // empty when its elements can be.
  std::string Unread;
  ElementFormat Format = ElementFormat::None;
  std::vector<ImportedOrbit> Elements;  // in file order
  std::vector<ElementLineFault> Faults;   // in file order
};

// The format of a file whose first line of elements is `line`: a line with
// a comma in its first 60 characters is XEphem's, one with a packed epoch in columns 21-25 MPCORB's,
// any other the MPC comet format.
ElementFormat FormatOfLine(std::string_view line);

// Reads an element text of any of the three formats, told by its first line
// of elements; lines end in LF, CR LF or CR. MPCORB.DAT's heading (the lines
// down to its line of dashes) is skipped. Every other line that holds no
// elements, and is not blank or a comment, is a fault with its number.
ElementReading ReadElementText(std::string_view text);

// The same for a file, read in blocks: a plain file of at most
// kLargestElementFile bytes.
ElementReading ReadElementFile(const std::filesystem::path& file);

}  // namespace kestrava
