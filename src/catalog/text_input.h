#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "common/regular_file.h"

namespace kestrava {

// Editors put this in front of a text file they save as UTF-8; the readers
// of every text file skip it.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// No real catalogue, mark file or settings file comes near these sizes: a
// larger file is refused and a longer line is cut, so that no file can exhaust
// the memory or keep a redraw busy for long.
inline constexpr std::int64_t kLargestTextFile = 16 << 20;
inline constexpr size_t kLongestTextLine = 4096;

// A file's bytes, read whole at its opening, handed out as a stream buffer.
class FileBytesBuffer : public std::streambuf {
 public:
  void Hold(FileBytes bytes);
  bool IsOpen() const { return open_; }

 private:
  FileBytes bytes_;
  bool open_ = false;
};

// Holds the buffer of an InputFile, so that it is built before the stream
// that reads through it.
struct InputFileBuffer {
  FileBytesBuffer buffer_;
};

// A text file opened by OpenForReading.
class InputFile : private InputFileBuffer, public std::istream {
 public:
  InputFile() : std::istream(&buffer_) {}
  bool is_open() const { return buffer_.IsOpen(); }

 private:
  friend bool OpenForReading(const std::filesystem::path&, InputFile&, std::string&);
};

// Opens a catalogue, mark or settings file for reading by the rule of
// ReadRegularFile: a plain file of at most kLargestTextFile bytes, read to its
// end at once; a directory, FIFO or device is refused without waiting, and a
// read that fails is a fault, never an empty file. Returns false and sets
// reason to words for the fault ("No such file or directory", "not a regular
// file", "Input/output error") on failure.
bool OpenForReading(const std::filesystem::path& file, InputFile& in, std::string& reason);

// Reads a text line by line through a block buffer of its own, so that a long
// mark file costs a few large copies.
class TextLineReader {
 public:
  explicit TextLineReader(std::istream& in, size_t blockSize = 64 * 1024);

  // The next line without its line end, which may be LF, CR LF or a lone CR,
  // and cut to kLongestTextLine characters, the first line without a UTF-8
  // byte-order mark. Returns false only at the end of the text; a last line
  // without a line end is still returned.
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
