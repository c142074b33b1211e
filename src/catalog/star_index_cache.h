#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "common/regular_file.h"
#include "catalog/sky_star_index.h"

namespace kestrava {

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
