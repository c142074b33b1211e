#include "astro/horizontal.h"

#include <cmath>

#include "astro/quadrant_angle.h"
#include "common/angles.h"

namespace kestrava {

namespace {

// The altitude of a direction on the horizon's axes (south, west, zenith),
// degrees; atan2 keeps its digits at the zenith, where asin loses half.
double AltitudeOnHorizon(const Vector3& h) {
  return RadiansToDegrees(std::atan2(h[2], std::hypot(h[0], h[1])));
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

HorizonPlace HorizonPlaceOf(const Matrix3& equatorToHorizon, const Vector3& ofDate) {
  const Vector3 h = Rotated(equatorToHorizon, ofDate);
  // North is minus south and east minus west.
  return {NormalisedDegrees(RadiansToDegrees(std::atan2(-h[1], -h[0]))), AltitudeOnHorizon(h)};
}

double AltitudeOf(const Matrix3& equatorToHorizon, const Vector3& ofDate) {
  return AltitudeOnHorizon(Rotated(equatorToHorizon, ofDate));
}

}  // namespace kestrava
