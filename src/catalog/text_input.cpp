#include "catalog/text_input.h"

#include <cerrno>
#include <cstring>
#include <system_error>

namespace kestrava {

bool OpenForReading(const std::filesystem::path& file, std::ifstream& in, std::string& reason) {
  std::error_code error;
  if (std::filesystem::is_directory(file, error)) {
    reason = std::strerror(EISDIR);
    return false;
  }
  errno = 0;
  in.open(file, std::ios::binary);
  if (!in.is_open()) {
    reason = std::strerror(errno != 0 ? errno : ENOENT);
    return false;
  }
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
    line.append(buffer_.data() + pos_, stop - pos_);
    pos_ = stop;
    if (stop == end_) continue;
    const char lineEnd = buffer_[pos_++];
    if (lineEnd == '\r' && (pos_ < end_ || Refill()) && buffer_[pos_] == '\n') ++pos_;
    return true;
  }
}

}  // namespace kestrava
