#include "catalog/star_index_cache.h"

#include <sys/stat.h>

#include <algorithm>

namespace kestrava {

FileStamp StampOf(const std::filesystem::path& file) {
  struct stat info {};
  if (::stat(file.c_str(), &info) != 0) return {};
  constexpr std::int64_t kNsPerSecond = 1000000000;
  return {true, static_cast<std::uintmax_t>(info.st_size),
          static_cast<std::int64_t>(info.st_mtim.tv_sec) * kNsPerSecond + info.st_mtim.tv_nsec,
          static_cast<std::uintmax_t>(info.st_ino)};
}

std::shared_ptr<const SkyStarIndex> StarIndexCache::Get(const std::filesystem::path& file,
                                                        int recordSize) {
  const FileStamp stamp = StampOf(file);
  auto entry = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.File == file && e.RecordSize == recordSize;
  });
  if (entry != entries_.end() && entry->Stamp == stamp) return entry->Index;
  // Stamped before reading, so that a change made while it is read shows at the next request.
  auto index = std::make_shared<const SkyStarIndex>(SkyStarIndex::Build(file, recordSize));
  ++builds_;
  if (entry == entries_.end()) {
    entries_.push_back({file, recordSize, stamp, index});
  } else {
    entry->Stamp = stamp;
    entry->Index = index;
  }
  return index;
}

}  // namespace kestrava
