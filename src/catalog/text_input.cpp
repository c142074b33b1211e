#include "catalog/text_input.h"

#include <algorithm>
#include <utility>

namespace kestrava {

void FileBytesBuffer::Hold(FileBytes bytes) {
  bytes_ = std::move(bytes);
  open_ = true;
  setg(bytes_.Data.get(), bytes_.Data.get(), bytes_.Data.get() + bytes_.Size);
}

bool OpenForReading(const std::filesystem::path& file, InputFile& in, std::string& reason) {
  FileBytes bytes;
  if (!ReadRegularFile(file, kLargestTextFile, bytes, reason)) return false;
  in.buffer_.Hold(std::move(bytes));
  in.clear();
  return true;
}

TextLineReader::TextLineReader(std::istream& in, size_t blockSize)
    : in_(in), buffer_(blockSize > 0 ? blockSize : 1) {}

bool TextLineReader::Refill() {
  pos_ = 0;
  end_ = static_cast<size_t>(
      in_.rdbuf()->sgetn(buffer_.data(), static_cast<std::streamsize>(buffer_.size())));
  return end_ > 0;
}

bool TextLineReader::Next(std::string& line) {
  const bool read = NextLine(line);
  if (atStart_) {
    atStart_ = false;
    if (line.starts_with(kUtf8ByteOrderMark)) line.erase(0, kUtf8ByteOrderMark.size());
  }
  return read;
}

bool TextLineReader::NextLine(std::string& line) {
  line.clear();
  for (;;) {
    if (pos_ == end_ && !Refill()) return !line.empty();
    size_t stop = pos_;
    while (stop < end_ && buffer_[stop] != '\n' && buffer_[stop] != '\r') ++stop;
    // What lies beyond the longest line is passed over, not kept.
    const size_t room = kLongestTextLine - std::min(line.size(), kLongestTextLine);
    line.append(buffer_.data() + pos_, std::min(stop - pos_, room));
    pos_ = stop;
    if (stop == end_) continue;
    const char lineEnd = buffer_[pos_++];
    // The LF of a CR LF pair may open the next block: with blocks of 3, "ab\r\ncd" leaves CR last,
    // Refill brings "\ncd", and pos_ moves to 1, so no empty line appears between "ab" and "cd".
    if (lineEnd == '\r' && (pos_ < end_ || Refill()) && buffer_[pos_] == '\n') ++pos_;
    return true;
  }
}

}  // namespace kestrava
