#include "devices/sky_positions.h"

#include <cmath>

#include "common/angles.h"

namespace kestrava {

double SeparationDeg(const J2000Position& a, const J2000Position& b) {
  const double ra1 = DegreesToRadians(HoursToDegrees(a.RaHours));
  const double ra2 = DegreesToRadians(HoursToDegrees(b.RaHours));
  const double dec1 = DegreesToRadians(a.DecDeg);
  const double dec2 = DegreesToRadians(b.DecDeg);
  // The haversine form keeps its precision for the small angles of a pointing.
  const double sinDec = std::sin((dec2 - dec1) / 2);
  const double sinRa = std::sin((ra2 - ra1) / 2);
  const double h = sinDec * sinDec + std::cos(dec1) * std::cos(dec2) * sinRa * sinRa;
  return 2 * RadiansToDegrees(std::asin(std::sqrt(std::fmin(1.0, h))));
}

}  // namespace kestrava
