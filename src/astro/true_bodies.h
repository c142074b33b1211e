#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>

#include "astro/apparent_frame.h"
#include "astro/body_numbers.h"
#include "astro/ephemeris.h"
#include "astro/sky_places.h"
#include "common/solar_system_object.h"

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

// The observer's place and velocity (from the Earth's rotation) relative to
// the Earth's centre on the ICRS axes, in au and over the speed of light, and
// the turn from the true equator of date to its horizon: what every body seen
// from one place at one instant shares.
struct TrueObserver {
  Vector3 PositionAu{};
  Vector3 VelocityOverC{};
  Matrix3 Horizon{};
};
TrueObserver TrueObserverOf(const ApparentFrame& frame, const Observer& observer);

// A body as the true method sees it, without its brightness and size, and
// what those are computed from.
struct SeenBody {
  TrueBody Body;               // Magnitude, Illuminated and DiameterArcsec left as made
  Vector3 HeliocentricAu{};    // ICRS, at the instant its light left it
  double SunDistanceAu = 0;    // from the Sun, then
  double ObserverDistanceAu = 0;
  double PhaseDeg = 0;         // the Sun-body-Earth angle
};

// The true method's chain for a body whose heliocentric place (ICRS axes,
// au) at a TT Julian Date heliocentricAt gives: light time, the Sun's light
// bending unless `deflect` is false (the Sun itself), annual and diurnal
// aberration, parallax, refraction.
SeenBody SeeBody(const ApparentFrame& frame, const TrueObserver& where,
                 const std::function<Vector3(double ttJd)>& heliocentricAt, bool deflect);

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

// A body's places in degrees as the list of solar-system objects keeps
// them, its brightness, phase and size as computed for a major body.
TrueBodyPlaces PlacesOf(const TrueBody& b);

}  // namespace kestrava
