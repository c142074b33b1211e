#include "astro/star_places.h"

#include <erfam.h>

#include <cmath>

namespace kestrava {
namespace {

inline Vector3 Apply(const StarStep& s, Vector3 p) {
  ApplyStarStep(s, p[0], p[1], p[2]);
  return p;
}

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

ApparentPlace J2000ToApparent(const ApparentFrame& frame, const J2000Place& place) {
  return PlaceOf<ApparentPlace>(J2000ToApparentDirection(frame, DirectionOf(place)));
}

J2000Place ApparentToJ2000(const ApparentFrame& frame, const ApparentPlace& place) {
  return PlaceOf<J2000Place>(ApparentToJ2000Direction(frame, DirectionOf(place)));
}

void J2000ToApparentDirections(const ApparentFrame& frame, std::span<const Vector3> in,
                               std::span<Vector3> out) {
  StepDirections(StarStepOf(frame), in, out);
}

}  // namespace kestrava
