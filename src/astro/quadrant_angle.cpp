#include "astro/quadrant_angle.h"

#include <cmath>

#include "astro/constants.h"

namespace kestrava {

float QuadrantAngle(double y, double x) {
  if (x == 0) {
    // The limits of the rule on the y axis; the origin counts as the positive x axis.
    if (y > 0) return static_cast<float>(Pi / 2);
    if (y < 0) return static_cast<float>(3 * Pi / 2);
    return static_cast<float>(2 * Pi);
  }
  const float principal = static_cast<float>(std::atan(y / x));
  if (x > 0) return y > 0 ? principal : static_cast<float>(principal + 2 * Pi);
  return static_cast<float>(principal + Pi);
}

}  // namespace kestrava
