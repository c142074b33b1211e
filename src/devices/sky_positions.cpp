#include "devices/sky_positions.h"

#include <cmath>
#include <numbers>

namespace kestrava {

double SeparationDeg(const J2000Position& a, const J2000Position& b) {
  constexpr double kRadPerDeg = std::numbers::pi / 180;
  const double ra1 = a.RaHours * 15 * kRadPerDeg;
  const double ra2 = b.RaHours * 15 * kRadPerDeg;
  const double dec1 = a.DecDeg * kRadPerDeg;
  const double dec2 = b.DecDeg * kRadPerDeg;
  // The haversine form keeps its precision for the small angles of a pointing.
  const double sinDec = std::sin((dec2 - dec1) / 2);
  const double sinRa = std::sin((ra2 - ra1) / 2);
  const double h = sinDec * sinDec + std::cos(dec1) * std::cos(dec2) * sinRa * sinRa;
  return 2 * std::asin(std::sqrt(std::fmin(1.0, h))) / kRadPerDeg;
}

}  // namespace kestrava
