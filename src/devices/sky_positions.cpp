#include "devices/sky_positions.h"

#include <cmath>

#include "common/angles.h"

namespace kestrava {

double SeparationDeg(const J2000Place& a, const J2000Place& b) {
  const double ra1 = a.RaRad(), ra2 = b.RaRad();
  const double dec1 = a.DecRad(), dec2 = b.DecRad();
  // The haversine form keeps its precision for the small angles of a pointing.
  const double sinDec = std::sin((dec2 - dec1) / 2);
  const double sinRa = std::sin((ra2 - ra1) / 2);
  const double h = sinDec * sinDec + std::cos(dec1) * std::cos(dec2) * sinRa * sinRa;
  return 2 * RadiansToDegrees(std::asin(std::sqrt(std::fmin(1.0, h))));
}

}  // namespace kestrava
