#include "search/searchable_sky.h"

namespace kestrava {

std::shared_ptr<const SearchableSky> SearchableSkyCache::Current(MessageSink& messages) {
  const std::filesystem::path constellations = folder_ / kConstellationNameFileName;
  const std::filesystem::path stars = folder_ / kStarNameFileName;
  const std::filesystem::path deepSky = folder_ / kDeepSkyFileName;
  const std::filesystem::path motions = folder_ / kStarMotionFileName;
  // Taken before the reading: a file changed while it is read is read again
  // the next time.
  const std::array<FileStamp, 4> stamps = {StampOf(constellations), StampOf(stars),
                                           StampOf(deepSky), StampOf(motions)};
  if (current_ && stamps == stamps_) return current_;
  const auto changed = [&](size_t file) { return !current_ || stamps[file] != stamps_[file]; };
  SkyCatalogue sky = current_ ? current_->Sky : CatalogueOfBodies();
  if (changed(0)) sky.Constellations = LoadConstellationNames(constellations, messages);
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
