/*
 * Gathers what one redraw draws from and resolves the mark files' paths against the data folder.
 */
#include "layers/sky_scene.h"

namespace kestrava {

std::filesystem::path SkyScene::MarkFile() const {
  const std::filesystem::path named(MarkFileName);
  return named.is_absolute() ? named : Folder / named;
}

std::filesystem::path SkyScene::NebulaMarkFile() const {
  return Folder / kNebulaFileName;
}

SkyScene SceneOf(const ObservingState& state, const SkySnapshot& sky, SceneCatalogues catalogues,
                 const std::filesystem::path& folder) {
  // Mount and Solved point into the state's own optionals, so resetting either one leaves the
  // scene dangling.
  return {sky, catalogues, folder, state.Display.MarkFileName,
          state.Mount ? &*state.Mount : nullptr, state.Solved ? &*state.Solved : nullptr};
}

}  // namespace kestrava
