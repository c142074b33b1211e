/*
 * Gathers what is shown about one chosen sky object into a card, and writes its size as text.
 * SkyObjectOf supplies what all kinds have in common; constellation and size are then read from
 * the catalogue entry itself.
 */
#include "search/object_card.h"

#include <algorithm>

#include "common/number_writer.h"
#include "search/sky_object.h"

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
  SkyObject record = SkyObjectOf(sky, object);
  ObjectCard card;
  card.Name = std::move(record.Name);
  card.Designations = std::move(record.Designations);
  // Runs after both moves, since it compares against card.Name; the title is not repeated among
  // the designations.
  std::erase(card.Designations, card.Name);
  card.Type = std::move(record.Type);
  card.Magnitude = record.Magnitude;
  if (record.Catalogue) {
    card.RaJ2000Deg = record.Catalogue->Ra;
    card.DecJ2000Deg = record.Catalogue->Dec;
  }
  // Index counts within the list that Kind selects, so it may be used on Stars or DeepSky only
  // inside the matching case.
  switch (object.Kind) {
    case ObjectKind::Star:
      card.Constellation = ConstellationNameOf(sky, sky.Stars[object.Index].Constellation);
      break;
    case ObjectKind::DeepSky: {
      const DeepSkyObject& d = sky.DeepSky[object.Index];
      card.Constellation = ConstellationNameOf(sky, d.Constellation);
      card.MajorArcmin = d.MajorArcmin;
      card.MinorArcmin = d.MinorArcmin;
      break;
    }
    case ObjectKind::Body:
    case ObjectKind::Constellation:
      break;
  }
  return card;
}

std::string SizeText(const ObjectCard& card) {
  // Without a major axis the text is empty, even if a minor one is present.
  if (!card.MajorArcmin) return {};
  std::string text = ArcminText(*card.MajorArcmin);
  if (card.MinorArcmin) text += " \u00d7 " + ArcminText(*card.MinorArcmin);
  return text;
}

}  // namespace kestrava
