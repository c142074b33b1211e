#include "astro/horizontal.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "astro/quadrant_angle.h"
#include "common/angles.h"

namespace kestrava {

namespace {

// Above this sine of the altitude (about 82 degrees) asin loses digits.
constexpr double kSteepSine = 0.99;

// The altitude of a unit vector on the horizon's axes (south, west, zenith),
// degrees: asin where it is exact and quicker, atan2 near the zenith and nadir.
double AltitudeOnHorizon(const Vector3& h) {
  if (std::abs(h[2]) < kSteepSine) return RadiansToDegrees(std::asin(h[2]));
  return RadiansToDegrees(std::atan2(h[2], std::sqrt(h[0] * h[0] + h[1] * h[1])));
}

HorizonPlace PlaceOnHorizon(const Vector3& h) {
  // Half a turn from the angle west of south; only due north comes out as 360.
  double azimuth = 180 + RadiansToDegrees(std::atan2(h[1], h[0]));
  if (azimuth >= 360) azimuth -= 360;
  return {azimuth, AltitudeOnHorizon(h)};
}

}  // namespace

HorizontalPosition EquatorialToHorizontal(double raDeg, double decDeg, double siderealRad,
                                          double latitudeRad) {
  const double ra = raDeg / 180 * kClassicPi;
  const double dec = decDeg / 180 * kClassicPi;
  // Held in single precision; its sine and cosine are taken in double.
  const double hourAngle = static_cast<float>(siderealRad - ra);
  const double sinDec = std::sin(dec), cosDec = std::cos(dec);
  const double sinLat = std::sin(latitudeRad), cosLat = std::cos(latitudeRad);
  const double cosH = std::cos(hourAngle);
  // Towards the south point and towards the west point, each times cos(altitude).
  const double south = -sinDec * cosLat + cosDec * sinLat * cosH;
  const double west = cosDec * std::sin(hourAngle);
  const double azimuth = QuadrantAngle(west, south);
  // Near the prime vertical the single-precision azimuth leaves too few digits
  // in its cosine (it can even come out with the wrong sign, turning the
  // zenith into the nadir); there the horizontal component's length is used.
  const double cosAzimuth = std::cos(azimuth);
  const double cosAltitude =
      std::abs(cosAzimuth) > 1e-3 ? south / cosAzimuth : std::hypot(south, west);
  const double sinAltitude = sinDec * sinLat + cosDec * cosLat * cosH;
  const double altitude = cosAltitude == 0 ? std::copysign(kClassicPi / 2, sinAltitude)
                                           : std::atan(sinAltitude / cosAltitude);
  HorizontalPosition p;
  p.Altitude = altitude * 180 / kClassicPi;
  p.Azimuth = static_cast<float>(azimuth * 180 / kClassicPi);
  return p;
}

Matrix3 EquatorToHorizon(double localSiderealRad, double latitudeRad) {
  const double c = std::cos(localSiderealRad), s = std::sin(localSiderealRad);
  const double sinLat = std::sin(latitudeRad), cosLat = std::cos(latitudeRad);
  return {{{sinLat * c, sinLat * s, -cosLat}, {s, -c, 0}, {cosLat * c, cosLat * s, sinLat}}};
}

double DiurnalAberrationOf(double latitudeDeg, double elevationMetres) {
  double itrs[3];
  eraGd2gc(ERFA_WGS84, 0, DegreesToRadians(latitudeDeg), elevationMetres, itrs);
  return kEarthRotationRadPerSecond * std::hypot(itrs[0], itrs[1]) / ERFA_CMPS;
}

HorizonPlace HorizonPlaceOf(const Matrix3& equatorToHorizon, const Vector3& ofDate) {
  return PlaceOnHorizon(Rotated(equatorToHorizon, ofDate));
}

Vector3 ShiftedTowardsEast(const Vector3& h, double diurnalAberration) {
  // p + k (e - (e.p) p) with e the east point, (0, -1, 0) on these axes; its
  // length differs from 1 by k squared, 1e-12.
  const double grow = 1 + diurnalAberration * h[1];
  return {h[0] * grow, h[1] * grow - diurnalAberration, h[2] * grow};
}

HorizonPlace HorizonPlaceOf(const Matrix3& equatorToHorizon, const Vector3& ofDate,
                            double diurnalAberration) {
  return PlaceOnHorizon(ShiftedTowardsEast(Rotated(equatorToHorizon, ofDate), diurnalAberration));
}

double AltitudeOf(const Matrix3& equatorToHorizon, const Vector3& ofDate) {
  return AltitudeOnHorizon(Rotated(equatorToHorizon, ofDate));
}

}  // namespace kestrava
