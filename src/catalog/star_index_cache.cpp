#include "catalog/star_index_cache.h"

#include <algorithm>

namespace kestrava {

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
