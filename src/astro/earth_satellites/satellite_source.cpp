#include "astro/earth_satellites/satellite_source.h"

#include "astro/ephemeris_body.h"

namespace kestrava {

namespace {

// Filled in place: a redraw of thousands of satellites at a cached instant
// is mostly this.
void FillSatellite(const BodyIdentity& identity, const ImportedSatellite& satellite,
                   const std::optional<SatelliteSighting>& seen, SolarSystemObject& object) {
  static_cast<BodyIdentity&>(object) = identity;
  object.ElementEpochJd = satellite.EpochUtcMjd + 2400000.5;
  // A decayed satellite keeps its entry, without a place to draw.
  if (!seen) return;
  object.Satellite = seen;
  object.Satellite->Named = satellite.Named;
  TrueBodyPlaces& p = object.True.emplace();
  p.Topocentric = {seen->RaDeg, seen->DecDeg};
  // Seen from the Earth's centre a satellite is elsewhere; its one place is the observer's.
  p.Apparent = p.Topocentric;
  p.Astrometric = {seen->RaIcrsDeg, seen->DecIcrsDeg};
  p.Azimuth = seen->AzimuthDeg;
  p.AirlessAltitude = seen->AltitudeDeg;
  p.Altitude = seen->RefractedAltitudeDeg;
  p.DistanceAu = seen->RangeKm / kKmPerAu;
  p.Magnitude = seen->Magnitude.value_or(kUnknownSatelliteMagnitude);
  object.Drawn = {p.Topocentric.Ra, p.Topocentric.Dec};
}

}  // namespace

std::span<const BodyIdentity> SatelliteObjects(const ImportedBodies* imported) {
  if (!imported) return {};
  return imported->SatelliteIdentities;
}

void AppendSatellites(const BodySourceInput& input, std::vector<SolarSystemObject>& objects) {
  if (!input.Imported || !input.Imported->SatellitePlaces) return;
  const ImportedBodies& imported = *input.Imported;
  const auto seen = imported.SatellitePlaces->AllAt(input.Where, input.Mjd);
  for (size_t i = 0; i < imported.Satellites.size(); ++i) {
    FillSatellite(imported.SatelliteIdentities[i], imported.Satellites[i], (*seen)[i],
                  objects.emplace_back());
  }
}

std::optional<SolarSystemObject> SatelliteBody(const BodySourceInput& input,
                                               std::string_view name) {
  if (!input.Imported || !input.Imported->SatellitePlaces) return std::nullopt;
  const ImportedBodies& imported = *input.Imported;
  for (size_t i = 0; i < imported.Satellites.size(); ++i) {
    if (imported.SatelliteIdentities[i].Name != name) continue;
    SolarSystemObject object;
    FillSatellite(imported.SatelliteIdentities[i], imported.Satellites[i],
                  imported.SatellitePlaces->At(i, input.Where, input.Mjd), object);
    return object;
  }
  return std::nullopt;
}

}  // namespace kestrava
