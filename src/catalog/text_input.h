#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace kestrava {

// Editors put this in front of a text file they save as UTF-8; the readers
// of every text file skip it.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Opens a catalogue or settings file for reading. A directory standing where
// the file should be counts as not openable. Returns false and sets reason to
// the system's words for the fault ("No such file or directory") on failure.
bool OpenForReading(const std::filesystem::path& file, std::ifstream& in, std::string& reason);

// Reads a text line by line through a block buffer of its own, so that a long
// mark file costs a few large reads.
class TextLineReader {
 public:
  explicit TextLineReader(std::istream& in, size_t blockSize = 64 * 1024);

  // The next line without its line end, which may be LF, CR LF or a lone CR,
  // and the first line without a UTF-8 byte-order mark. Returns false only at
  // the end of the text; a last line without a line end is still returned.
  bool Next(std::string& line);

 private:
  bool NextLine(std::string& line);
  bool Refill();

  std::istream& in_;
  std::vector<char> buffer_;
  size_t pos_ = 0;
  size_t end_ = 0;
  bool atStart_ = true;
};

}  // namespace kestrava
