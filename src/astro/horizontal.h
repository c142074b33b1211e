#pragma once

#include "astro/sky_vector.h"

namespace kestrava {

// Azimuth and altitude from right ascension and declination: the classic
// method's published transform, and the true method's turn that every other
// place in the sky is taken through.

// Position in the observer's sky, as the classic transform gives it and the
// horizon view draws it.
struct HorizontalPosition {
  // Degrees from the south point through west (90 west, 180 north, 270 east),
  // 0 < value <= 360, single precision; exactly 360 means south.
  float Azimuth = 0;
  // Degrees above the horizon, -90..90; above 0 means visible.
  double Altitude = 0;
};

// The classic method's transform, in its published arithmetic: right
// ascension and declination to azimuth and altitude, without refraction,
// parallax or precession; the frame is whatever the caller supplies.
// Takes ra in degrees (any number of turns), dec in degrees (-90..90), the local
// sidereal time in radians and the observer's latitude in radians (north
// positive). The hour angle and the azimuth angle are held in single precision.
// Results stay finite on the prime vertical at latitude 0 (azimuth 90 or 270)
// and at the zenith and nadir (altitude +90 or -90).
HorizontalPosition EquatorialToHorizontal(double raDeg, double decDeg, double siderealRad,
                                          double latitudeRad);

// A place in the observer's sky by the true method, degrees: the azimuth from
// the north point through east in [0, 360), the altitude geometric (without
// refraction) in [-90, 90].
struct HorizonPlace {
  double AzimuthDeg = 0;
  double AltitudeDeg = 0;
};

// The turn from the equator of date (unit vectors, x to the equinox, z to the
// pole) to the observer's horizon, rows towards the south point, the west
// point and the zenith. Takes the local sidereal time and the latitude (north
// positive), radians.
Matrix3 EquatorToHorizon(double localSiderealRad, double latitudeRad);

// The Earth's rate of turning, radians per second of time (IERS).
inline constexpr double kEarthRotationRadPerSecond = 7.292115e-5;

// The observer's speed from the Earth's turn over the speed of light, the
// size of the diurnal aberration in radians: 1.55e-6 (0.32") on the equator.
// Takes the geodetic latitude (WGS84), degrees, and the height above the
// ellipsoid, metres.
double DiurnalAberrationOf(double latitudeDeg, double elevationMetres);

// Where a unit vector of the equator of date stands in the sky of that turn;
// stays exact at the zenith and the horizon.
HorizonPlace HorizonPlaceOf(const Matrix3& equatorToHorizon, const Vector3& ofDate);
// A unit vector on the horizon's axes (south, west, zenith) as an observer
// carried east by the Earth's turn at `diurnalAberration` (above) sees it:
// shifted towards the east point by that much times the sine of its
// distance from it, as ERFA's observed places are. The negative amount
// takes the shift back, to a part in 1e12.
Vector3 ShiftedTowardsEast(const Vector3& onHorizon, double diurnalAberration);

// HorizonPlaceOf a geocentric direction (a star's apparent place) seen with
// that shift.
HorizonPlace HorizonPlaceOf(const Matrix3& equatorToHorizon, const Vector3& ofDate,
                            double diurnalAberration);
// Its altitude alone, for loops over many instants that need no azimuth.
double AltitudeOf(const Matrix3& equatorToHorizon, const Vector3& ofDate);

}  // namespace kestrava
