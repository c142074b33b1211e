#include "search/object_card.h"

#include <algorithm>

#include "common/body_slots.h"
#include "common/number_writer.h"

namespace kestrava {

namespace {

std::string ConstellationNameOf(const SkyCatalogue& sky, std::string_view abbreviation) {
  const ConstellationName* c = FindConstellation(sky, abbreviation);
  return c ? c->Name : std::string();
}

// Six significant digits, as sizes are catalogued.
std::string ArcminText(double arcmin) {
  return SignificantText(arcmin, 6) + "\u2032";
}

}  // namespace

ObjectCard MakeObjectCard(const SkyCatalogue& sky, ObjectRef object) {
  ObjectCard card;
  card.Name = ObjectName(sky, object);
  card.Designations = ObjectDesignations(sky, object);
  std::erase(card.Designations, card.Name);
  switch (object.Kind) {
    case ObjectKind::Body: {
      const int slot = static_cast<int>(object.Index);
      card.Type = slot == kSun ? "star" : slot == kMoon ? "moon" : "planet";
      if (slot == kPluto) card.Type = "dwarf planet";
      break;
    }
    case ObjectKind::Constellation: {
      const ConstellationName& c = sky.Constellations[object.Index];
      card.Type = "constellation";
      card.RaJ2000Deg = c.RaJ2000;
      card.DecJ2000Deg = c.DecJ2000;
      break;
    }
    case ObjectKind::Star: {
      const NamedStar& s = sky.Stars[object.Index];
      card.Type = "star";
      card.Constellation = ConstellationNameOf(sky, s.Constellation);
      card.Magnitude = s.Magnitude;
      card.RaJ2000Deg = s.RaJ2000;
      card.DecJ2000Deg = s.DecJ2000;
      break;
    }
    case ObjectKind::DeepSky: {
      const DeepSkyObject& d = sky.DeepSky[object.Index];
      card.Type = DeepSkyTypeName(d.Type);
      card.Constellation = ConstellationNameOf(sky, d.Constellation);
      card.Magnitude = d.Magnitude;
      card.MajorArcmin = d.MajorArcmin;
      card.MinorArcmin = d.MinorArcmin;
      card.RaJ2000Deg = d.RaJ2000;
      card.DecJ2000Deg = d.DecJ2000;
      break;
    }
  }
  return card;
}

std::string SizeText(const ObjectCard& card) {
  if (!card.MajorArcmin) return {};
  std::string text = ArcminText(*card.MajorArcmin);
  if (card.MinorArcmin) text += " \u00d7 " + ArcminText(*card.MinorArcmin);
  return text;
}

}  // namespace kestrava
