#pragma once

#include <filesystem>
#include <string>

#include "catalog/observing_state.h"
#include "common/mount_mark.h"
#include "common/sky_snapshot.h"

namespace kestrava {

// What one redraw of a view draws from, for the view's own instant: its sky
// (the open list of solar-system objects and the catalogue frame), the folder
// of the catalogues, the mark file the observing state names and the mount
// where it points. Both views build it with SceneOf, so that for the same
// state and sky they draw the same bodies, marks and mount.
struct SkyScene {
  const SkySnapshot& Sky;
  const std::filesystem::path& Folder;
  // As the user named it, for the messages about it.
  const std::string& MarkFileName;
  // Nothing before the telescope has reported a real position.
  const MountMark* Mount;

  // The mark file, a relative name found in Folder; made only when marks are drawn.
  std::filesystem::path MarkFile() const;
};

// The scene of `sky`, which a view computes for its own instant, from the
// state as it stands and the folder its catalogues are read from. It refers
// to all three: it lives for one redraw.
SkyScene SceneOf(const ObservingState& state, const SkySnapshot& sky,
                 const std::filesystem::path& folder);

}  // namespace kestrava
