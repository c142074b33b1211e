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

// Two doubles in one register (GCC and Clang vector extension).
typedef double DoublePair __attribute__((vector_size(16)));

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
  size_t i = 0;
  for (; i + 1 < in.size(); i += 2) {
    DoublePair x = {in[i][0], in[i + 1][0]}, y = {in[i][1], in[i + 1][1]},
               z = {in[i][2], in[i + 1][2]};
    ApplyStarStep(step, x, y, z);
    out[i] = {x[0], y[0], z[0]};
    out[i + 1] = {x[1], y[1], z[1]};
  }
  if (i < in.size()) out[i] = Apply(step, in[i]);
}

}  // namespace kestrava
