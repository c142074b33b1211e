#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <istream>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

namespace kestrava {

// Editors put this in front of a text file they save as UTF-8; the readers
// of every text file skip it.
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// No real catalogue, mark file or settings file comes near these sizes: a
// larger file is refused and a longer line is cut, so that no file can exhaust
// the memory or keep a redraw busy for long.
inline constexpr std::int64_t kLargestTextFile = 16 << 20;
inline constexpr size_t kLongestTextLine = 4096;

// Reads an open descriptor through a block buffer, at most `largest` bytes in
// all (a file growing under the reader ends there), and closes it at the end.
class DescriptorBuffer : public std::streambuf {
 public:
  DescriptorBuffer() = default;
  ~DescriptorBuffer() override;
  DescriptorBuffer(const DescriptorBuffer&) = delete;
  DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

  void Adopt(int fd, std::int64_t largest);
  bool IsOpen() const { return fd_ >= 0; }

 protected:
  int_type underflow() override;

 private:
  int fd_ = -1;
  std::int64_t left_ = 0;
  std::vector<char> block_;
};

// Holds the buffer of an InputFile, so that it is built before the stream
// that reads through it.
struct InputFileBuffer {
  DescriptorBuffer buffer_;
};

// A text file opened by OpenForReading.
class InputFile : private InputFileBuffer, public std::istream {
 public:
  InputFile() : std::istream(&buffer_) {}
  bool is_open() const { return buffer_.IsOpen(); }

 private:
  friend bool OpenForReading(const std::filesystem::path&, InputFile&, std::string&);
};

// Opens a catalogue, mark or settings file for reading. Only a plain file of
// at most kLargestTextFile bytes is opened; a directory, FIFO or device is
// refused without waiting. Returns false and sets reason to words for the
// fault ("No such file or directory", "not a regular file") on failure.
bool OpenForReading(const std::filesystem::path& file, InputFile& in, std::string& reason);

// Reads a text line by line through a block buffer of its own, so that a long
// mark file costs a few large reads.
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
