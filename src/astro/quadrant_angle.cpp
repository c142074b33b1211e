#include "astro/quadrant_angle.h"

#include <cmath>

#include "common/angles.h"

namespace kestrava {

float QuadrantAngle(double y, double x) {
  if (x == 0) {
    // The limits of the rule on the y axis; the origin counts as the positive x axis.
    if (y > 0) return static_cast<float>(kClassicPi / 2);
    if (y < 0) return static_cast<float>(3 * kClassicPi / 2);
    return static_cast<float>(2 * kClassicPi);
  }
  const float principal = static_cast<float>(std::atan(y / x));
  if (x > 0) return y > 0 ? principal : static_cast<float>(principal + 2 * kClassicPi);
  return static_cast<float>(principal + kClassicPi);
}

}  // namespace kestrava
