#pragma once

#include <array>
#include <filesystem>
#include <memory>

#include "common/imported_orbit.h"
#include "common/messages.h"
#include "common/regular_file.h"

namespace kestrava {

// The imported orbits a view draws (LoadShownElements), read at the first
// redraw and again whenever the file has changed since, as an import from
// the command line changes it, or the satellites' folder has; one per view.
class ShownElementsFile {
 public:
  // The folder's shown orbits; null when none were imported.
  const ImportedBodies* In(const std::filesystem::path& folder, MessageSink& messages);

 private:
  std::filesystem::path folder_;
  bool read_ = false;
  std::array<FileStamp, 2> stamp_;
  std::shared_ptr<const ImportedBodies> bodies_;
};

}  // namespace kestrava
