/*
 * Assembles the catalogue in which names are looked up, starting from the solar-system bodies and
 * adding the lists read from a folder's name files.
 */
#include "search/sky_catalogue.h"

#include "astro/body_sources.h"
#include "elements/element_store.h"

namespace kestrava {

SkyCatalogue CatalogueOfBodies(std::shared_ptr<const ImportedBodies> imported) {
  SkyCatalogue sky;
  sky.Bodies = ListedBodies(SkyMethod::True, imported.get());
  // Moved only after ListedBodies has used the pointer; held here, the orbits outlive the names
  // that Bodies views.
  sky.Imported = std::move(imported);
  return sky;
}

SkyCatalogue LoadSkyCatalogue(const std::filesystem::path& folder, MessageSink& messages) {
  SkyCatalogue sky = CatalogueOfBodies(LoadShownElements(folder, messages));
  sky.Constellations = LoadConstellationNames(folder / kConstellationNameFileName, messages);
  sky.Stars = LoadNamedStars(folder / kStarNameFileName, messages);
  AttachMotions(LoadStarMotions(folder / kStarMotionFileName, messages), sky.Stars);
  sky.DeepSky = LoadDeepSkyObjects(folder / kDeepSkyFileName, messages);
  return sky;
}

// Matches the exact spelling, case included. The result points into sky.Constellations, so it
// lasts only while that list is unchanged.
const ConstellationName* FindConstellation(const SkyCatalogue& sky, std::string_view abbreviation) {
  for (const ConstellationName& c : sky.Constellations) {
    if (c.Abbreviation == abbreviation) return &c;
  }
  return nullptr;
}

}  // namespace kestrava
