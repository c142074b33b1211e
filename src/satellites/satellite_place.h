#pragma once

#include "astro/horizontal.h"
#include "astro/sky_vector.h"
#include "common/observation.h"
#include "satellites/sgp4_orbit.h"

namespace kestrava {

// Where a satellite stands for an observer, from its TEME state. TEME goes to
// the Earth-fixed frame by one turn through the IAU 1982 Greenwich mean
// sidereal time (ERFA's GMST82), as the propagator's standard does, and to the
// true equator and equinox of date by the equation of the equinoxes (IAU 1994);
// UT1 is taken as UTC and the pole's motion is neglected (a few metres).

// The turns of one instant, utcMjd (Modified Julian Date, UTC).
struct EarthTurn {
  double UtcMjd = 0;
  double MeanSiderealRad = 0;       // GMST, IAU 1982
  double EquationOfEquinoxesRad = 0;
};
EarthTurn EarthTurnAt(double utcMjd);

// The observer's place in the Earth-fixed frame, km, on the WGS84 ellipsoid.
Vector3 ObserverEarthFixedKm(const Observer& observer);
// The turn from the Earth-fixed frame to the observer's horizon (geodetic).
Matrix3 EarthFixedToHorizon(const Observer& observer);

// The IAU 1982 mean sidereal time alone, all the turn to the Earth-fixed frame takes.
double MeanSiderealRad(double utcMjd);
Vector3 TemeToEarthFixed(const Vector3& teme, double meanSiderealRad);
Vector3 EarthFixedToTeme(const Vector3& earthFixed, double meanSiderealRad);
Vector3 TemeToOfDate(const Vector3& teme, const EarthTurn& turn);

// The Sun's geocentric place in TEME, km (ERFA's Earth ephemeris, IAU 2000B
// precession-nutation; the hundred-metre difference of the equinoxes is nothing
// at the Sun's distance for the shadow or the Sun's altitude).
Vector3 SunTemeKm(double utcMjd);

// Whether a satellite at satelliteTemeKm (TEME, geocentric) is out of the Earth's umbra:
// a conical shadow from the Sun's and a spherical Earth's equatorial radii,
// without the atmosphere; the penumbra counts as sunlit.
bool IsSunlit(const Vector3& satelliteTemeKm, const Vector3& sunTemeKm);

// A satellite in the observer's sky at one instant.
struct SatellitePlace {
  Sgp4Fault Fault = Sgp4Fault::None;
  double RangeKm = 0;
  // Geometric azimuth (north through east) and altitude over the ellipsoid's
  // normal, without refraction.
  HorizonPlace Horizon;
  // Topocentric unit vector, true equator and equinox of date.
  Vector3 OfDate{};
  // The satellite's place is taken when its light left it: the state at the
  // instant less the range over the speed of light (up to 0.13 s, 1 km for a
  // low orbit's motion).
  Vector3 TemeKm{};
  bool Sunlit = false;
};

SatellitePlace PlaceOfSatellite(const Sgp4Orbit& orbit, const Observer& observer, double utcMjd);

// What a place takes from the instant and the observer alone, made once for
// the many satellites of one redraw.
struct SightingFrame {
  double UtcMjd = 0;
  EarthTurn Turn;
  Vector3 ObserverTemeKm{};
  Matrix3 EarthFixedToHorizon{};
  Vector3 SunTemeKm{};
  // ICRS to the true equator and equinox of date (IAU 2000B), for the
  // catalogue place of a direction of date.
  Matrix3 IcrsToOfDate{};
};
SightingFrame SightingFrameAt(const Observer& observer, double utcMjd);
SatellitePlace PlaceOfSatellite(const Sgp4Orbit& orbit, const SightingFrame& frame);

// The geometric azimuth and altitude alone, without light time, for the many
// instants of a pass search.
struct SatelliteLook {
  Sgp4Fault Fault = Sgp4Fault::None;
  HorizonPlace Horizon;
  double RangeKm = 0;
  Vector3 TemeKm{};
};
SatelliteLook LookAtSatellite(const Sgp4Orbit& orbit, const Vector3& observerEarthFixedKm,
                              const Matrix3& earthFixedToHorizon, double utcMjd);

}  // namespace kestrava
