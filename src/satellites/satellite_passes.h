#pragma once

#include <optional>
#include <vector>

#include "common/observation.h"
#include "common/satellite_pass.h"
#include "satellites/sgp4_orbit.h"

namespace kestrava {

// The Sun's altitude below which a sunlit satellite stands out, degrees.
inline constexpr double kDarkEnoughSunAltitudeDeg = -6;

// Visual magnitude from the standard magnitude (at 1000 km and half lit, a
// phase angle of 90 degrees), the range and the phase angle (Sun-satellite-
// observer, radians), for a diffusely reflecting sphere:
// m = standard - 15 + 5 log10(range) - 2.5 log10(sin p + (pi - p) cos p).
double SatelliteMagnitude(double standardMagnitude, double rangeKm, double phaseAngleRad);
// The same for the satellite, the observer and the Sun where they stand (geocentric, km).
double SatelliteMagnitudeAt(double standardMagnitude, const Vector3& satelliteKm,
                            const Vector3& observerKm, const Vector3& sunKm);

// The passes that rise between fromMjd and toMjd (UTC) for the observer, each
// followed to its set; a satellite already up at fromMjd is taken from its next
// rise. The search stops at the first instant the propagator fails (decay).
// standardMagnitude, when known, gives each visible pass its brightest magnitude.
std::vector<SatellitePass> FindPasses(const Sgp4Orbit& orbit, const Observer& observer,
                                      double fromMjd, double toMjd,
                                      std::optional<double> standardMagnitude = std::nullopt);

}  // namespace kestrava
