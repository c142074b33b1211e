#include "search/sky_catalogue.h"

#include "astro/body_sources.h"

namespace kestrava {

namespace {

// "α Lyr" from a designation and a constellation abbreviation.
std::string WithConstellation(std::string_view designation, std::string_view abbreviation) {
  std::string text(designation);
  if (!abbreviation.empty()) {
    text += ' ';
    text += abbreviation;
  }
  return text;
}

bool IsMessier(std::string_view id) {
  return id.starts_with("M ");
}

}  // namespace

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

std::vector<std::string> ObjectDesignations(const SkyCatalogue& sky, ObjectRef object) {
  std::vector<std::string> designations;
  switch (object.Kind) {
    case ObjectKind::Body:
      if (!sky.Bodies[object.Index].Designation.empty())
        designations.emplace_back(sky.Bodies[object.Index].Designation);
      break;
    case ObjectKind::Constellation:
      designations.push_back(sky.Constellations[object.Index].Abbreviation);
      break;
    case ObjectKind::Star: {
      const NamedStar& s = sky.Stars[object.Index];
      for (const std::string* d : {&s.Bayer, &s.Flamsteed, &s.Variable}) {
        if (!d->empty()) designations.push_back(WithConstellation(*d, s.Constellation));
      }
      designations.push_back("HIP " + std::to_string(s.Hip));
      if (s.Hd != 0) designations.push_back("HD " + std::to_string(s.Hd));
      break;
    }
    case ObjectKind::DeepSky: {
      const DeepSkyObject& d = sky.DeepSky[object.Index];
      // A Messier number is the best known of an object's names.
      if (IsMessier(d.OtherId)) designations.push_back(d.OtherId);
      designations.push_back(d.Id);
      if (!d.OtherId.empty() && !IsMessier(d.OtherId)) designations.push_back(d.OtherId);
      break;
    }
  }
  return designations;
}

std::string ObjectName(const SkyCatalogue& sky, ObjectRef object) {
  switch (object.Kind) {
    case ObjectKind::Body:
      return std::string(sky.Bodies[object.Index].Name);
    case ObjectKind::Constellation:
      return sky.Constellations[object.Index].Name;
    case ObjectKind::Star:
      if (!sky.Stars[object.Index].ProperName.empty()) return sky.Stars[object.Index].ProperName;
      break;
    case ObjectKind::DeepSky:
      if (!sky.DeepSky[object.Index].CommonName.empty()) {
        return sky.DeepSky[object.Index].CommonName;
      }
      break;
  }
  return ObjectDesignations(sky, object).front();
}

}  // namespace kestrava
