#include "catalog/text_input.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "common/regular_file.h"

namespace kestrava {

DescriptorBuffer::~DescriptorBuffer() {
  if (fd_ >= 0) ::close(fd_);
}

void DescriptorBuffer::Adopt(int fd, std::int64_t largest) {
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
  left_ = largest;
  block_.resize(64 * 1024);
  setg(block_.data(), block_.data(), block_.data());
}

DescriptorBuffer::int_type DescriptorBuffer::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  if (fd_ < 0 || left_ <= 0) return traits_type::eof();
  const auto wanted = static_cast<size_t>(std::min<std::int64_t>(left_, block_.size()));
  ssize_t got;
  do {
    got = ::read(fd_, block_.data(), wanted);
  } while (got < 0 && errno == EINTR);
  if (got <= 0) return traits_type::eof();
  left_ -= got;
  setg(block_.data(), block_.data(), block_.data() + got);
  return traits_type::to_int_type(*gptr());
}

bool OpenForReading(const std::filesystem::path& file, InputFile& in, std::string& reason) {
  const int fd = OpenRegularFile(file, kLargestTextFile, reason);
  if (fd < 0) return false;
  in.buffer_.Adopt(fd, kLargestTextFile);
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
    if (lineEnd == '\r' && (pos_ < end_ || Refill()) && buffer_[pos_] == '\n') ++pos_;
    return true;
  }
}

}  // namespace kestrava
