#include "astro/earth_satellites/satellite_source.h"

#include <cassert>

#include "astro/ephemeris_body.h"
#include "astro/refraction.h"
#include "astro/sky_places.h"
#include "common/angles.h"

namespace kestrava {

namespace {

SolarSystemObject SatelliteObject(const ApparentFrame& frame, const BodyIdentity& identity,
                                  const ImportedSatellite& satellite,
                                  const std::optional<SatelliteSighting>& seen) {
  SolarSystemObject object;
  static_cast<BodyIdentity&>(object) = identity;
  object.ElementEpochJd = satellite.EpochUtcMjd + 2400000.5;
  // A decayed satellite keeps its entry, without a place to draw.
  if (!seen) return object;
  object.Satellite = seen;
  object.Satellite->Named = satellite.Named;
  TrueBodyPlaces& p = object.True.emplace();
  p.Topocentric = {seen->RaDeg, seen->DecDeg};
  // Seen from the Earth's centre a satellite is elsewhere; its one place is the observer's.
  p.Apparent = p.Topocentric;
  const Vector3 ofDate =
      DirectionOf(DegreesToRadians(seen->RaDeg), DegreesToRadians(seen->DecDeg));
  double ra = 0, dec = 0;
  AnglesOf(RotatedBack(frame.IcrsToOfDate, ofDate), ra, dec);
  p.Astrometric = {RadiansToDegrees(ra), RadiansToDegrees(dec)};
  p.Azimuth = seen->AzimuthDeg;
  p.AirlessAltitude = seen->AltitudeDeg;
  p.Altitude = RefractedAltitudeDeg(seen->AltitudeDeg);
  p.DistanceAu = seen->RangeKm / kKmPerAu;
  p.Magnitude = seen->Magnitude.value_or(kUnknownSatelliteMagnitude);
  object.Drawn = {p.Topocentric.Ra, p.Topocentric.Dec};
  return object;
}

}  // namespace

std::span<const BodyIdentity> SatelliteObjects(const ImportedBodies* imported) {
  if (!imported) return {};
  return imported->SatelliteIdentities;
}

void AppendSatellites(const BodySourceInput& input, std::vector<SolarSystemObject>& objects) {
  if (!input.Imported || !input.Imported->SatellitePlaces) return;
  assert(input.Frame);
  const ImportedBodies& imported = *input.Imported;
  const auto seen = imported.SatellitePlaces->AllAt(input.Where, input.Mjd);
  for (size_t i = 0; i < imported.Satellites.size(); ++i) {
    objects.push_back(SatelliteObject(*input.Frame, imported.SatelliteIdentities[i],
                                      imported.Satellites[i], (*seen)[i]));
  }
}

std::optional<SolarSystemObject> SatelliteBody(const BodySourceInput& input,
                                               std::string_view name) {
  if (!input.Imported || !input.Imported->SatellitePlaces) return std::nullopt;
  assert(input.Frame);
  const ImportedBodies& imported = *input.Imported;
  for (size_t i = 0; i < imported.Satellites.size(); ++i) {
    if (imported.SatelliteIdentities[i].Name != name) continue;
    return SatelliteObject(*input.Frame, imported.SatelliteIdentities[i], imported.Satellites[i],
                           imported.SatellitePlaces->At(i, input.Where, input.Mjd));
  }
  return std::nullopt;
}

}  // namespace kestrava
