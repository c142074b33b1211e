#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace kestrava {

// Opens a file for reading only when it is a plain file of at most `largest`
// bytes. The opening itself never waits: a FIFO or a device standing where a
// data file should be is refused before anything is read from it, as is a
// directory or an implausibly large file. Returns the open descriptor, or -1
// with reason set to words for the fault ("No such file or directory", "not a
// regular file", "larger than 16 MiB").
int OpenRegularFile(const std::filesystem::path& file, std::int64_t largest, std::string& reason);

// What tells one state of a file from the next: its size, the time it was
// last changed, and its inode (a file put in its place by a rename is another
// file). A missing file has size -1.
struct FileStamp {
  std::int64_t Size = -1;
  std::int64_t ModifiedNs = 0;
  std::uintmax_t Inode = 0;
  bool operator==(const FileStamp&) const = default;
};

// The stamp of a file by its name (links followed), or of an open descriptor.
FileStamp StampOf(const std::filesystem::path& file);
FileStamp StampOf(int fd);

}  // namespace kestrava
