#include "common/star_step.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace kestrava {
namespace {

std::array<double, 3> Apply(const StarStep& s, std::array<double, 3> p) {
  ApplyStarStep(s, p[0], p[1], p[2]);
  return p;
}

// Stars taken `Width` at a time in one vector register each for x, y and z
// (GCC and Clang vector extension): the step's long chain of dependent
// multiplications then runs for several stars at once.
template <int Width>
struct Lanes;
template <>
struct Lanes<2> {
  typedef double Type __attribute__((vector_size(16)));
};
template <>
struct Lanes<4> {
  typedef double Type __attribute__((vector_size(32)));
};

template <int Width>
[[gnu::always_inline]] inline size_t StepInGroups(const StarStep& step,
                                                  std::span<const std::array<double, 3>> in,
                                                  std::span<std::array<double, 3>> out, size_t i) {
  for (; i + Width <= in.size(); i += Width) {
    typename Lanes<Width>::Type x, y, z;
    for (int k = 0; k < Width; ++k) {
      x[k] = in[i + k][0];
      y[k] = in[i + k][1];
      z[k] = in[i + k][2];
    }
    ApplyStarStep(step, x, y, z);
    for (int k = 0; k < Width; ++k) out[i + k] = {x[k], y[k], z[k]};
  }
  return i;
}

void StepPairs(const StarStep& step, std::span<const std::array<double, 3>> in,
               std::span<std::array<double, 3>> out) {
  const size_t i = StepInGroups<2>(step, in, out, 0);
  if (i < in.size()) out[i] = Apply(step, in[i]);
}

#if defined(__x86_64__)
// Four stars at a time on a processor with 256-bit registers and fused
// multiply-add, about twice the pairs' speed; the rest go in pairs.
[[gnu::target("arch=x86-64-v3")]] void StepFours(const StarStep& step,
                                                 std::span<const std::array<double, 3>> in,
                                                 std::span<std::array<double, 3>> out) {
  size_t i = StepInGroups<4>(step, in, out, 0);
  i = StepInGroups<2>(step, in, out, i);
  if (i < in.size()) out[i] = Apply(step, in[i]);
}

bool HasFours() {
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
}
#endif

}  // namespace

void StepDirections(const StarStep& s, std::span<const std::array<double, 3>> in,
                    std::span<std::array<double, 3>> out) {
  assert(in.size() == out.size());
#if defined(__x86_64__)
  if (HasFours()) return StepFours(s, in, out);
#endif
  StepPairs(s, in, out);
}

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
