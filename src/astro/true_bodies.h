#pragma once

#include <array>
#include <optional>
#include <span>

#include "astro/apparent_frame.h"
#include "astro/body_numbers.h"
#include "astro/ephemeris.h"
#include "astro/sky_places.h"

namespace kestrava {

// One body as the true method sees it at one instant from one place.
struct TrueBody {
  J2000Place Astrometric;        // geocentric astrometric (light time), ICRS axes, degrees
  ApparentPlace Apparent;        // geocentric apparent, true equator and equinox of date
  TopocentricPlace Topocentric;  // apparent from the observer (parallax, diurnal aberration)
  double AzimuthDeg = 0;         // topocentric, from north through east, [0, 360)
  double AltitudeDeg = 0;        // topocentric, refracted (refraction.h)
  double AirlessAltitudeDeg = 0;
  double DistanceAu = 0;      // from the Earth's centre, light-time corrected
  double Magnitude = 0;       // visual
  double Illuminated = 1;     // fraction of the disc lit, 0..1
  double DiameterArcsec = 0;  // apparent equatorial diameter from the observer
};

struct TrueBodies {
  // Indexed by BodyNumber (1..10); index 0 is unused.
  std::array<TrueBody, kLastBodyNumber + 1> Bodies{};
  // The Moon's apparent ecliptic longitude east of the Sun's, both from the
  // Earth's centre, degrees in [0, 360) (its age: astro/lunation.h).
  double MoonElongationDeg = 0;
};

// Sun, Moon, Mercury..Neptune and Pluto at the frame's instant for the
// observer, or only the body `only` (the Moon with the Sun and its elongation), the
// others left zero: each the same as among all ten. The ephemeris must cover
// the instant (ChebyshevEphemeris: 1900-2100).
TrueBodies ComputeTrueBodies(const ApparentFrame& frame, const Observer& observer,
                             const Ephemeris& ephemeris,
                             std::optional<BodyNumber> only = std::nullopt);

// The TT Julian date at which the light now arriving from a planet left it.
double PlanetLightLeftAt(const ApparentFrame& frame, const Ephemeris& ephemeris,
                         BodyNumber planet);

// Bodies riding on a planet, its moons, at `offsetsAu` from its centre (ICRS
// axes, au) at lightLeftTtJd, the planet's PlanetLightLeftAt, seen from the
// observer: each body's places and distance in `bodies` (as many); their
// magnitude, lit fraction and size are left to the caller.
void ComputeTrueBodiesNearPlanet(const ApparentFrame& frame, const Observer& observer,
                                 const Ephemeris& ephemeris, BodyNumber planet,
                                 double lightLeftTtJd, std::span<const Vector3> offsetsAu,
                                 std::span<TrueBody> bodies);

}  // namespace kestrava
