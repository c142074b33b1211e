/*
 * Builds the shared set of imported bodies and turns epochs into dates.
 */
#include "common/imported_orbit.h"

#include "common/instant_text.h"

namespace kestrava {

std::shared_ptr<const ImportedBodies> MakeImportedBodies(
    std::vector<ImportedOrbit> elements, std::vector<ImportedSatellite> satellites,
    std::shared_ptr<const SatelliteSky> satellitePlaces) {
  auto bodies = std::make_shared<ImportedBodies>();
  // The elements take their final place before the identities are made, since those view the names
  // stored here.
  bodies->Elements = std::move(elements);
  bodies->Identities.reserve(bodies->Elements.size());
  for (const ImportedOrbit& e : bodies->Elements) {
    bodies->Identities.push_back({e.Name, e.Kind, e.Designation});
  }
  bodies->Satellites = std::move(satellites);
  bodies->SatellitePlaces = std::move(satellitePlaces);
  bodies->SatelliteIdentities.reserve(bodies->Satellites.size());
  for (const ImportedSatellite& s : bodies->Satellites) {
    bodies->SatelliteIdentities.push_back({s.Name, BodyKind::Satellite, s.Number});
  }
  return bodies;
}

std::string EpochDateText(double ttJd) {
  // Subtracting 2400000.5 makes a Modified Julian Date, 2459815.5 becoming 59815; the first ten
  // characters are the date.
  return UtcInstantText({ttJd - 2400000.5, 0}).substr(0, 10);
}

}  // namespace kestrava
