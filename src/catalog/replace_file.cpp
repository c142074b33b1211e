#include "catalog/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include "common/file_kind.h"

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

// The file a chain of symbolic links ends at, so that a save through a link
// replaces its target and keeps the link. Gives the path itself when it is no
// link; a loop ends after as many steps as the system allows.
std::filesystem::path LinkTarget(std::filesystem::path file) {
  for (int step = 0; step < 40; ++step) {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, error))) break;
    const std::filesystem::path target = std::filesystem::read_symlink(file, error);
    if (error) break;
    file = target.is_absolute() ? target : file.parent_path() / target;
  }
  return file;
}

// Whether the permission bits that apply to this user (as owner, as a member
// of the group, or as anyone else) leave the file writable. Root is judged by
// the bits like everybody else, so a file made read-only is kept for all.
bool WritableByBits(const struct stat& info) {
  if (info.st_uid == ::geteuid()) return (info.st_mode & S_IWUSR) != 0;
  std::vector<gid_t> groups(static_cast<size_t>(std::max(::getgroups(0, nullptr), 0)));
  groups.resize(static_cast<size_t>(
      std::max(::getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
  const bool inGroup =
      info.st_gid == ::getegid() || std::ranges::find(groups, info.st_gid) != groups.end();
  return (info.st_mode & (inGroup ? S_IWGRP : S_IWOTH)) != 0;
}

// What stands at the name a save puts its file in, links already followed:
// nothing yet, or a regular file whose state is set in `info`. Anything else
// is refused with reason set; lstat never opens the node, so a FIFO or a
// device is judged without waiting on it or touching it.
enum class Target { kNone, kRegularFile, kRefused };

Target TargetAt(const std::filesystem::path& file, struct stat& info, std::string& reason) {
  if (::lstat(file.c_str(), &info) != 0) {
    if (errno == ENOENT) return Target::kNone;
    reason = std::strerror(errno);
    return Target::kRefused;
  }
  if (S_ISREG(info.st_mode)) return Target::kRegularFile;
  // A link still there after LinkTarget's steps ends no chain: a loop.
  reason = S_ISLNK(info.st_mode) ? std::strerror(ELOOP)
                                 : "not a regular file: " + FileKindName(info.st_mode);
  return Target::kRefused;
}

}  // namespace

bool ReplaceFileContents(const std::filesystem::path& asked, std::string_view contents,
                         std::string& reason) {
  const std::filesystem::path file = LinkTarget(asked);
  const std::filesystem::path directory = file.has_parent_path() ? file.parent_path() : ".";
  // Renaming over a file needs only the directory's permission; a file the
  // user has made read-only is respected all the same.
  struct stat old {};
  const Target target = TargetAt(file, old, reason);
  if (target == Target::kRefused) return false;
  const bool exists = target == Target::kRegularFile;
  if (exists && !WritableByBits(old)) {
    reason = std::strerror(EACCES);
    return false;
  }
  // A hidden name beside the file, appended piece by piece: GCC 12 warns
  // falsely (-Wrestrict) on "." + name.
  std::string hiddenName(1, '.');
  hiddenName.append(file.filename().string()).append(".XXXXXX");
  std::string tempName = (directory / hiddenName).string();
  int fd = ::mkstemp(tempName.data());
  if (fd < 0) {
    reason = std::strerror(errno);
    return false;
  }
  auto discard = [&] {
    if (fd >= 0) ::close(fd);
    ::unlink(tempName.c_str());
    return false;
  };
  auto fail = [&] {
    reason = std::strerror(errno);
    return discard();
  };
  const mode_t mode = exists ? (old.st_mode & 07777) : 0644;
  if (::fchmod(fd, mode) != 0) return fail();
  if (!WriteAll(fd, contents)) return fail();
  if (::fsync(fd) != 0) return fail();
  const int closed = ::close(fd);
  fd = -1;
  if (closed != 0) return fail();
  // Looked at again: a node made at the name while the text was written is kept too.
  struct stat now {};
  if (TargetAt(file, now, reason) == Target::kRefused) return discard();
  if (::rename(tempName.c_str(), file.c_str()) != 0) return fail();
  SyncDirectory(directory);
  return true;
}

}  // namespace kestrava
