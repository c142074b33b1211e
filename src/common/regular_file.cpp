#include "common/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace kestrava {

namespace {

std::string SizeText(std::int64_t bytes) {
  constexpr std::int64_t kMiB = 1 << 20;
  if (bytes % kMiB == 0) return std::to_string(bytes / kMiB) + " MiB";
  return std::to_string(bytes) + " bytes";
}

std::string TooLargeText(std::int64_t largest) {
  return "larger than " + SizeText(largest) + ", which no real file of its kind reaches";
}

std::int64_t Nanoseconds(const struct timespec& time) {
  return static_cast<std::int64_t>(time.tv_sec) * 1000000000 + time.tv_nsec;
}

FileStamp StampFrom(const struct stat& info) {
  return {static_cast<std::int64_t>(info.st_size), Nanoseconds(info.st_mtim),
          Nanoseconds(info.st_ctim), static_cast<std::uintmax_t>(info.st_ino)};
}

// Empty when the file ends at `size`; else why it does not.
std::string EndFault(int fd, off_t size) {
  char probe;
  ssize_t got;
  do {
    got = ::pread(fd, &probe, 1, size);
  } while (got < 0 && errno == EINTR);
  if (got < 0) return std::strerror(errno);
  if (got > 0) return "longer than the size the system gives for it";
  return {};
}

// Why an open file is not read as a data file of at most `largest` bytes;
// empty when it is one.
std::string FaultOf(int fd, std::int64_t largest) {
  struct stat info {};
  if (::fstat(fd, &info) != 0) return std::strerror(errno);
  if (S_ISDIR(info.st_mode)) return std::strerror(EISDIR);
  if (!S_ISREG(info.st_mode)) return "not a regular file";
  // Told by the size alone: a sparse file of gigabytes costs nothing to refuse.
  if (info.st_size > largest) return TooLargeText(largest);
  if (std::string fault = EndFault(fd, info.st_size); !fault.empty()) return fault;
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) return std::strerror(errno);
  return {};
}

// Reads an open plain file of `size` bytes from its start to its end.
bool ReadToEnd(int fd, std::int64_t size, std::int64_t largest, FileBytes& bytes,
               std::string& reason) {
  const auto limit = static_cast<size_t>(largest);
  // One byte more than the size shows a file that grew since it was measured.
  size_t room = static_cast<size_t>(std::clamp<std::int64_t>(size, 0, largest)) + 1;
  auto data = std::make_unique_for_overwrite<char[]>(room);
  size_t done = 0;
  for (;;) {
    if (done == room) {
      if (room > limit) {
        reason = TooLargeText(largest);
        return false;
      }
      const size_t grown = std::min(room * 2, limit + 1);
      auto larger = std::make_unique_for_overwrite<char[]>(grown);
      std::memcpy(larger.get(), data.get(), done);
      data = std::move(larger);
      room = grown;
    }
    ssize_t got;
    do {
      got = ::read(fd, data.get() + done, room - done);
    } while (got < 0 && errno == EINTR);
    if (got < 0) {
      reason = std::strerror(errno);
      return false;
    }
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  bytes.Data = std::move(data);
  bytes.Size = done;
  return true;
}

}  // namespace

FileStamp StampOf(const std::filesystem::path& file) {
  struct stat info {};
  return ::stat(file.c_str(), &info) == 0 ? StampFrom(info) : FileStamp{};
}

FileStamp StampOf(int fd) {
  struct stat info {};
  return ::fstat(fd, &info) == 0 ? StampFrom(info) : FileStamp{};
}

int OpenRegularFile(const std::filesystem::path& file, std::int64_t largest, std::string& reason) {
  // Without O_NONBLOCK the opening of a FIFO waits for a writer that may never come.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    reason = std::strerror(errno);
    return -1;
  }
  reason = FaultOf(fd, largest);
  if (reason.empty()) return fd;
  ::close(fd);
  return -1;
}

bool ReadRegularFile(const std::filesystem::path& file, std::int64_t largest, FileBytes& bytes,
                     std::string& reason) {
  bytes = {};
  const int fd = OpenRegularFile(file, largest, reason);
  if (fd < 0) return false;
  const bool read = ReadToEnd(fd, StampOf(fd).Size, largest, bytes, reason);
  ::close(fd);
  return read;
}

}  // namespace kestrava
