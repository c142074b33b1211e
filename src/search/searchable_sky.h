#pragma once

#include <array>
#include <filesystem>
#include <memory>

#include "common/messages.h"
#include "common/regular_file.h"
#include "search/name_index.h"
#include "search/sky_catalogue.h"

namespace kestrava {

// The catalogue of the name files and its index, made together once.
struct SearchableSky {
  explicit SearchableSky(SkyCatalogue sky) : Sky(std::move(sky)), Index(Sky) {}
  SearchableSky(const SearchableSky&) = delete;
  SearchableSky& operator=(const SearchableSky&) = delete;

  SkyCatalogue Sky;
  NameIndex Index;  // of Sky
};

// The name files and the shown imported orbits of a folder, read once and
// kept while none of them changes, for a window that searches at every
// keystroke.
class SearchableSkyCache {
 public:
  explicit SearchableSkyCache(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // The names as the files stand. A file is read again only when its stamp
  // has changed since it was last read, so each state of a file is read, and
  // its faults reported, once. A missing or damaged file leaves its list
  // empty or cut short; the other files' names are still there. A kept
  // answer stays valid after a later one reads the files again.
  std::shared_ptr<const SearchableSky> Current(MessageSink& messages);

 private:
  std::filesystem::path folder_;
  std::array<FileStamp, 6> stamps_;  // of the files read for current_, as in Current
  std::shared_ptr<const SearchableSky> current_;
};

}  // namespace kestrava
