#include "astro/star_places.h"

#include <erfam.h>

#include <cassert>
#include <cmath>

namespace kestrava {
namespace {

inline Vector3 Apply(const StarStep& s, Vector3 p) {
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
[[gnu::always_inline]] inline size_t StepInGroups(const StarStep& step, std::span<const Vector3> in,
                                                  std::span<Vector3> out, size_t i) {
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

void StepPairs(const StarStep& step, std::span<const Vector3> in, std::span<Vector3> out) {
  const size_t i = StepInGroups<2>(step, in, out, 0);
  if (i < in.size()) out[i] = Apply(step, in[i]);
}

#if defined(__x86_64__)
// Four stars at a time on a processor with 256-bit registers and fused
// multiply-add, about twice the pairs' speed; the rest go in pairs.
[[gnu::target("arch=x86-64-v3")]] void StepFours(const StarStep& step, std::span<const Vector3> in,
                                                 std::span<Vector3> out) {
  size_t i = StepInGroups<4>(step, in, out, 0);
  i = StepInGroups<2>(step, in, out, i);
  if (i < in.size()) out[i] = Apply(step, in[i]);
}

bool HasFours() {
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
}
#endif

}  // namespace

StarStep StarStepOf(const ApparentFrame& f) {
  StarStep s;
  s.SunToEarth = f.SunToEarthUnit;
  s.Velocity = f.EarthVelocityOverC;
  s.Schwarzschild = ERFA_SRS / f.SunToEarthAu;
  s.InverseLorentz = f.InverseLorentz;
  s.OverOnePlusInverseLorentz = 1 / (1 + f.InverseLorentz);
  s.IcrsToOfDate = f.IcrsToOfDate;
  return s;
}

Vector3 J2000ToApparentDirection(const ApparentFrame& frame, const Vector3& j2000) {
  return Apply(StarStepOf(frame), j2000);
}

Vector3 ApparentToJ2000Direction(const ApparentFrame& frame, const Vector3& ofDate) {
  return InverseStarStep(StarStepOf(frame), ofDate);
}

ApparentPlace J2000ToApparent(const ApparentFrame& frame, const AstrometricPlace& place) {
  return PlaceOf<ApparentPlace>(J2000ToApparentDirection(frame, DirectionOf(place)));
}

AstrometricPlace ApparentToJ2000(const ApparentFrame& frame, const ApparentPlace& place) {
  return PlaceOf<AstrometricPlace>(ApparentToJ2000Direction(frame, DirectionOf(place)));
}

void J2000ToApparentDirections(const ApparentFrame& frame, std::span<const Vector3> in,
                               std::span<Vector3> out) {
  assert(in.size() == out.size());
  const StarStep step = StarStepOf(frame);
#if defined(__x86_64__)
  if (HasFours()) return StepFours(step, in, out);
#endif
  StepPairs(step, in, out);
}

}  // namespace kestrava
