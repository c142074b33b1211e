#include "catalog/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace kestrava {

namespace {

bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    const ssize_t written = ::write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contents.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

// After the rename the directory entry itself must reach the disk too; a
// failure here cannot undo the save, so it is not reported.
void SyncDirectory(const std::filesystem::path& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool ReplaceFileContents(const std::filesystem::path& file, std::string_view contents,
                         std::string& reason) {
  const std::filesystem::path directory = file.has_parent_path() ? file.parent_path() : ".";
  // Renaming over a file needs only the directory's permission; a file the
  // user has made read-only is respected all the same.
  if (::access(file.c_str(), F_OK) == 0 && ::access(file.c_str(), W_OK) != 0) {
    reason = std::strerror(errno);
    return false;
  }
  std::string tempName = (directory / ("." + file.filename().string() + ".XXXXXX")).string();
  int fd = ::mkstemp(tempName.data());
  if (fd < 0) {
    reason = std::strerror(errno);
    return false;
  }
  auto fail = [&] {
    reason = std::strerror(errno);
    if (fd >= 0) ::close(fd);
    ::unlink(tempName.c_str());
    return false;
  };
  struct stat old {};
  const mode_t mode = ::stat(file.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  if (::fchmod(fd, mode) != 0) return fail();
  if (!WriteAll(fd, contents)) return fail();
  if (::fsync(fd) != 0) return fail();
  const int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return fail();
  if (::rename(tempName.c_str(), file.c_str()) != 0) return fail();
  SyncDirectory(directory);
  return true;
}

}  // namespace kestrava
