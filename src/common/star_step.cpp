#include "common/star_step.h"

#include <algorithm>
#include <cmath>

namespace kestrava {

std::array<double, 3> InverseStarStep(const StarStep& s, const std::array<double, 3>& ofDate) {
  const auto& m = s.IcrsToOfDate;
  auto back = [&m](const std::array<double, 3>& v) {
    return std::array<double, 3>{m[0][0] * v[0] + m[1][0] * v[1] + m[2][0] * v[2],
                                 m[0][1] * v[0] + m[1][1] * v[1] + m[2][1] * v[2],
                                 m[0][2] * v[0] + m[1][2] * v[1] + m[2][2] * v[2]};
  };
  // Aberration and deflection move a star by under 1e-4 rad outside the Sun's
  // disc, so each correction of the rotated-back guess gains four orders.
  std::array<double, 3> natural = back(ofDate);
  for (int i = 0; i < 3; ++i) {
    std::array<double, 3> seen = natural;
    ApplyStarStep(s, seen[0], seen[1], seen[2]);
    const std::array<double, 3> miss =
        back({ofDate[0] - seen[0], ofDate[1] - seen[1], ofDate[2] - seen[2]});
    for (int k = 0; k < 3; ++k) natural[k] += miss[k];
    const double length =
        std::sqrt(natural[0] * natural[0] + natural[1] * natural[1] + natural[2] * natural[2]);
    for (double& c : natural) c /= length;
  }
  return natural;
}

double StarStepReach(const StarStep& s) {
  const auto& m = s.IcrsToOfDate;
  // A rotation's angle from its trace and its skew part, exact at small angles.
  const double skew = std::hypot(m[2][1] - m[1][2], m[0][2] - m[2][0], m[1][0] - m[0][1]) / 2;
  const double rotation = std::atan2(skew, (m[0][0] + m[1][1] + m[2][2] - 1) / 2);
  // Aberration turns a direction by at most asin(v / c); v / c is 1e-4.
  const double speed = std::sqrt(s.Velocity[0] * s.Velocity[0] + s.Velocity[1] * s.Velocity[1] +
                                 s.Velocity[2] * s.Velocity[2]);
  const double aberration = std::asin(std::min(speed, 1.0));
  // The bending, Schwarzschild * sqrt((1 - cos) / (1 + cos)) from the Sun's
  // centre, is greatest where it is held.
  const double bending = s.Schwarzschild * std::sqrt(2 / kStarDeflectionLimit);
  // A hundredth more for the terms of second order in v / c and the bending.
  return 1.01 * (rotation + aberration + bending);
}

}  // namespace kestrava
