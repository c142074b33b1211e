#include "search/sky_catalogue.h"

#include "astro/body_sources.h"

namespace kestrava {

SkyCatalogue CatalogueOfBodies() {
  SkyCatalogue sky;
  sky.Bodies = ListedBodies(SkyMethod::True);
  return sky;
}

SkyCatalogue LoadSkyCatalogue(const std::filesystem::path& folder, MessageSink& messages) {
  SkyCatalogue sky = CatalogueOfBodies();
  sky.Constellations = LoadConstellationNames(folder / kConstellationNameFileName, messages);
  sky.Stars = LoadNamedStars(folder / kStarNameFileName, messages);
  AttachMotions(LoadStarMotions(folder / kStarMotionFileName, messages), sky.Stars);
  sky.DeepSky = LoadDeepSkyObjects(folder / kDeepSkyFileName, messages);
  return sky;
}

const ConstellationName* FindConstellation(const SkyCatalogue& sky, std::string_view abbreviation) {
  for (const ConstellationName& c : sky.Constellations) {
    if (c.Abbreviation == abbreviation) return &c;
  }
  return nullptr;
}

}  // namespace kestrava
