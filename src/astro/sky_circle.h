#pragma once

#include <cmath>

#include "common/angles.h"

namespace kestrava {

// The widest right ascension, either side of its centre, that a circle of
// `radiusDeg` about a place at declination `decDeg` reaches, degrees: where
// its edge runs north-south, asin(sin radius / cos dec); 180 when the circle
// holds a pole.
inline double CircleHalfWidthDeg(double decDeg, double radiusDeg) {
  if (std::fabs(decDeg) + radiusDeg >= 90) return 180;
  const double across = std::sin(DegreesToRadians(radiusDeg)) / std::cos(DegreesToRadians(decDeg));
  return across >= 1 ? 180 : RadiansToDegrees(std::asin(across));
}

}  // namespace kestrava
