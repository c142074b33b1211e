/*
 * Keeps one searchable catalogue and replaces just the lists whose files have a new stamp. Current
 * starts from the kept catalogue or from a newly made one of bodies, reloads what changed, and
 * publishes the result as a new SearchableSky with its index. stamps_ and current_ change together
 * without a lock, so calls on one cache must not overlap.
 */
#include "search/searchable_sky.h"

#include "elements/element_store.h"
#include "satellites/satellite_store.h"

namespace kestrava {

std::shared_ptr<const SearchableSky> SearchableSkyCache::Current(MessageSink& messages) {
  const std::filesystem::path constellations = folder_ / kConstellationNameFileName;
  const std::filesystem::path stars = folder_ / kStarNameFileName;
  const std::filesystem::path deepSky = folder_ / kDeepSkyFileName;
  const std::filesystem::path motions = folder_ / kStarMotionFileName;
  const std::filesystem::path orbits = folder_ / kShownElementsFileName;
  // Taken before the reading: a file changed while it is read is read again
  // the next time.
  // The satellites' folder changes when an import replaces a group's file in it.
  const std::array<FileStamp, 6> stamps = {
      StampOf(constellations), StampOf(stars),  StampOf(deepSky),
      StampOf(motions),        StampOf(orbits), StampOf(folder_ / kSatelliteFolderName)};
  if (current_ && stamps == stamps_) return current_;
  const auto changed = [&](size_t file) { return !current_ || stamps[file] != stamps_[file]; };
  const bool bodies = changed(4) || changed(5);
  SkyCatalogue sky =
      current_ && !bodies ? current_->Sky : CatalogueOfBodies(LoadShownElements(folder_, messages));
  // A new catalogue of bodies has no other lists, so they are carried over before the reloads
  // below replace the changed ones.
  if (current_ && bodies) {
    sky.Constellations = current_->Sky.Constellations;
    sky.Stars = current_->Sky.Stars;
    sky.DeepSky = current_->Sky.DeepSky;
  }
  if (changed(0)) sky.Constellations = LoadConstellationNames(constellations, messages);
  // Motions are attached to the star records themselves, so a change in either file needs both
  // read again.
  if (changed(1) || changed(3)) {
    sky.Stars = LoadNamedStars(stars, messages);
    AttachMotions(LoadStarMotions(motions, messages), sky.Stars);
  }
  if (changed(2)) sky.DeepSky = LoadDeepSkyObjects(deepSky, messages);
  stamps_ = stamps;
  current_ = std::make_shared<const SearchableSky>(std::move(sky));
  return current_;
}

}  // namespace kestrava
