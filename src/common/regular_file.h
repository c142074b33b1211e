#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

namespace kestrava {

// Opens a file for reading only when it is a plain file of at most `largest`
// bytes that ends where its size says. The opening itself never waits: a FIFO
// or a device standing where a data file should be is refused before anything
// is read from it, as is a directory or an implausibly large file; a file that
// cannot be read at its end (a link to /proc/self/mem) or reads on past it (a
// kernel file of no stated size) is refused too, so that no reader takes it
// for an empty file. Returns the open descriptor, or -1 with reason set to
// words for the fault ("No such file or directory", "not a regular file",
// "larger than 16 MiB", "Input/output error").
int OpenRegularFile(const std::filesystem::path& file, std::int64_t largest, std::string& reason);

// A file's bytes as read. The memory is not cleared before it is filled: the
// star files run to tens of megabytes.
struct FileBytes {
  std::unique_ptr<char[]> Data;
  size_t Size = 0;
};

// Reads a file whole, the one way every data file is read: opened as
// OpenRegularFile opens it, then read to its end. Returns false with reason
// set, and no bytes, when it cannot be opened, a read fails, or it grows past
// `largest` while it is read.
bool ReadRegularFile(const std::filesystem::path& file, std::int64_t largest, FileBytes& bytes,
                     std::string& reason);

// What tells one state of a file from the next: its size, the times it was
// last written and last changed, and its inode (a file put in its place by a
// rename is another file). The change time is set by the system at every
// write and cannot be set back, so it tells a file rewritten in place from the
// one before even when its size and modification time have been restored.
// A missing file has size -1.
struct FileStamp {
  std::int64_t Size = -1;
  std::int64_t ModifiedNs = 0;
  std::int64_t ChangedNs = 0;
  std::uintmax_t Inode = 0;
  bool operator==(const FileStamp&) const = default;
};

// The stamp of a file by its name (links followed), or of an open descriptor.
FileStamp StampOf(const std::filesystem::path& file);
FileStamp StampOf(int fd);

}  // namespace kestrava
