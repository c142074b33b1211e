#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "catalog/sky_star_index.h"

namespace kestrava {

// What tells one version of a file from another without reading it.
struct FileStamp {
  bool Exists = false;
  std::uintmax_t Size = 0;
  std::int64_t ModifiedNs = 0;  // modification time, nanoseconds of the epoch
  std::uintmax_t Inode = 0;     // a file put in its place by a rename is another file

  bool operator==(const FileStamp&) const = default;
};

// The stamp of a file as it is now; Exists false when it cannot be looked at.
FileStamp StampOf(const std::filesystem::path& file);

// The sky index of each star file, kept across chart openings: the first
// request builds it, later requests give the same index for as long as the
// file keeps its size, modification time and identity, and build it again
// when any of them changes. Owned by whoever lives as long as the program's
// windows.
class StarIndexCache {
 public:
  // The index of `file` read as records of `recordSize` bytes.
  std::shared_ptr<const SkyStarIndex> Get(const std::filesystem::path& file, int recordSize);

  // How many indexes have been built, for telling a reuse from a rebuild.
  int Builds() const { return builds_; }

 private:
  struct Entry {
    std::filesystem::path File;
    int RecordSize = 0;
    FileStamp Stamp;
    std::shared_ptr<const SkyStarIndex> Index;
  };

  std::vector<Entry> entries_;
  int builds_ = 0;
};

}  // namespace kestrava
