#include "astro/star_places.h"

#include <erfa.h>

#include <cassert>

namespace kestrava {
namespace {

// Deflection is left out within this (ERFA's value) of the Sun's centre,
// where the star is behind the Sun anyway.
constexpr double kDeflectionLimit = 1e-6;

// Natural direction to proper direction of the observer, ICRS axes.
Vector3 DeflectAndAberrate(const ApparentFrame& f, const Vector3& p) {
  double in[3] = {p[0], p[1], p[2]},
         e[3] = {f.SunToEarthUnit[0], f.SunToEarthUnit[1], f.SunToEarthUnit[2]};
  double v[3] = {f.EarthVelocityOverC[0], f.EarthVelocityOverC[1], f.EarthVelocityOverC[2]};
  double deflected[3], seen[3];
  eraLd(1.0, in, in, e, f.SunToEarthAu, kDeflectionLimit, deflected);
  eraAb(deflected, v, f.SunToEarthAu, f.InverseLorentz, seen);
  return {seen[0], seen[1], seen[2]};
}

}  // namespace

Vector3 J2000ToApparentDirection(const ApparentFrame& frame, const Vector3& j2000) {
  return Rotated(frame.IcrsToOfDate, DeflectAndAberrate(frame, j2000));
}

Vector3 ApparentToJ2000Direction(const ApparentFrame& frame, const Vector3& ofDate) {
  // Aberration and deflection move a star by less than 1e-4 rad (outside the
  // Sun's disc), so each correction gains four orders of magnitude.
  const Vector3 target = RotatedBack(frame.IcrsToOfDate, ofDate);
  Vector3 natural = target;
  for (int i = 0; i < 3; ++i)
    natural = Unit(Plus(natural, Minus(target, DeflectAndAberrate(frame, natural))));
  return natural;
}

ApparentPlace J2000ToApparent(const ApparentFrame& frame, const J2000Place& place) {
  return PlaceOf<ApparentPlace>(J2000ToApparentDirection(frame, DirectionOf(place)));
}

J2000Place ApparentToJ2000(const ApparentFrame& frame, const ApparentPlace& place) {
  return PlaceOf<J2000Place>(ApparentToJ2000Direction(frame, DirectionOf(place)));
}

void J2000ToApparentDirections(const ApparentFrame& frame, std::span<const Vector3> in,
                               std::span<Vector3> out) {
  assert(in.size() == out.size());
  for (size_t i = 0; i < in.size(); ++i) out[i] = J2000ToApparentDirection(frame, in[i]);
}

}  // namespace kestrava
