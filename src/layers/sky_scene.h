#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "catalog/deep_sky_index.h"
#include "catalog/observing_state.h"
#include "catalog/star_files.h"
#include "catalog/star_index_cache.h"
#include "catalog/star_tables.h"
#include "common/mount_mark.h"
#include "common/sky_snapshot.h"
#include "common/solved_frame.h"

namespace kestrava {

// The catalogues a view has read for its redraws, each once, by the view or
// the window flow that owns them: its layers draw from these instead of
// finding files in the folder. What a view does not draw stays empty.
struct SceneCatalogues {
  // The horizon view's bright stars and constellation figures.
  std::span<const StarRow> BrightStars;
  std::span<const ConstellationSegment> ConstellationLines;
  // The chart's star files, the bright then the faint, each with the zone
  // index of the classic chart's passes.
  std::span<const ZonedStarFile> ChartStars;
  // The sky indexes the true chart reads the same files through.
  StarIndexCache* SkyStarIndexes = nullptr;
  // The true chart's deep-sky outlines; null when none are drawn.
  const DeepSkyIndex* DeepSky = nullptr;
};

// What one redraw of a view draws from, for the view's own instant: its sky
// (the open list of solar-system objects and the catalogue frame), the
// catalogues the view has read, the mark files and the mount where it
// points. Both views build it with SceneOf, so that for the same state and
// sky they draw the same bodies, stars, marks and mount.
struct SkyScene {
  const SkySnapshot& Sky;
  SceneCatalogues Catalogues;
  const std::filesystem::path& Folder;
  // As the user named it, for the messages about it.
  const std::string& MarkFileName;
  // Nothing before the telescope has reported a real position.
  const MountMark* Mount;
  // Nothing before a picture has been solved.
  const SolvedFrame* Solved;

  // The mark file, a relative name found in Folder; made only when marks are drawn.
  std::filesystem::path MarkFile() const;
  // The marks of the nebulae, in Folder.
  std::filesystem::path NebulaMarkFile() const;
};

// The scene of `sky`, which a view computes for its own instant, from the
// state as it stands, the catalogues the view has read and the folder its
// files are in. It refers to all of them: it lives for one redraw.
SkyScene SceneOf(const ObservingState& state, const SkySnapshot& sky, SceneCatalogues catalogues,
                 const std::filesystem::path& folder);

}  // namespace kestrava
