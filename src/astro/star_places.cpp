#include "astro/star_places.h"

#include <erfam.h>

#include <cassert>
#include <cmath>

namespace kestrava {
namespace {

// Deflection is held at its value this close (1 - cos) to the Sun's centre
// (ERFA's limit), where the star is behind the Sun anyway.
constexpr double kDeflectionLimit = 1e-6;

// The frame's numbers the step reads, copied out once per catalogue so that
// they stay in registers.
struct StarStep {
  double E[3], V[3], Schwarzschild, InverseLorentz, OverOnePlusInverseLorentz, M[3][3];
  explicit StarStep(const ApparentFrame& f)
      : Schwarzschild(ERFA_SRS / f.SunToEarthAu),
        InverseLorentz(f.InverseLorentz),
        OverOnePlusInverseLorentz(1 / (1 + f.InverseLorentz)) {
    for (int i = 0; i < 3; ++i) {
      E[i] = f.SunToEarthUnit[i];
      V[i] = f.EarthVelocityOverC[i];
      for (int j = 0; j < 3; ++j) M[i][j] = f.IcrsToOfDate[i][j];
    }
  }
};

// Natural direction (ICRS) to the observer's proper direction of date: the
// Sun's light bending for a source at infinity, the relativistic annual
// aberration (the formulas of ERFA's eraLd and eraAb), then the rotation.
// T is double, or a pair of doubles so that the catalogue runs two stars per
// instruction. Sets x, y, z to the result.
template <typename T>
[[gnu::always_inline]] inline void Apply(const StarStep& s, T& x, T& y, T& z) {
  const T pe = x * s.E[0] + y * s.E[1] + z * s.E[2];
  const T near = 1 + pe;
  const T bend = s.Schwarzschild / (near > kDeflectionLimit ? near : kDeflectionLimit);
  const T dx = x + bend * (s.E[0] - pe * x);
  const T dy = y + bend * (s.E[1] - pe * y);
  const T dz = z + bend * (s.E[2] - pe * z);
  const T dv = dx * s.V[0] + dy * s.V[1] + dz * s.V[2];
  const T keep = s.InverseLorentz - s.Schwarzschild * dv;
  const T add = 1 + s.Schwarzschild + dv * s.OverOnePlusInverseLorentz;
  const T sx = dx * keep + add * s.V[0];
  const T sy = dy * keep + add * s.V[1];
  const T sz = dz * keep + add * s.V[2];
  // |seen| differs from 1 by about v/c: a short series for 1/|seen| keeps the
  // unit length to 1e-12 and spares the square root.
  const T excess = sx * sx + sy * sy + sz * sz - 1;
  const T scale = 1 - excess * (0.5 - 0.375 * excess);
  x = scale * (s.M[0][0] * sx + s.M[0][1] * sy + s.M[0][2] * sz);
  y = scale * (s.M[1][0] * sx + s.M[1][1] * sy + s.M[1][2] * sz);
  z = scale * (s.M[2][0] * sx + s.M[2][1] * sy + s.M[2][2] * sz);
}

inline Vector3 Apply(const StarStep& s, Vector3 p) {
  Apply(s, p[0], p[1], p[2]);
  return p;
}

// Two doubles in one register (GCC and Clang vector extension).
typedef double DoublePair __attribute__((vector_size(16)));

}  // namespace

Vector3 J2000ToApparentDirection(const ApparentFrame& frame, const Vector3& j2000) {
  return Apply(StarStep(frame), j2000);
}

Vector3 ApparentToJ2000Direction(const ApparentFrame& frame, const Vector3& ofDate) {
  // Aberration and deflection move a star by less than 1e-4 rad (outside the
  // Sun's disc), so each correction gains four orders of magnitude.
  const StarStep step(frame);
  const Vector3 target = RotatedBack(frame.IcrsToOfDate, ofDate);
  Vector3 natural = target;
  for (int i = 0; i < 3; ++i)
    natural =
        Unit(Plus(natural, RotatedBack(frame.IcrsToOfDate, Minus(ofDate, Apply(step, natural)))));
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
  const StarStep step(frame);
  size_t i = 0;
  for (; i + 1 < in.size(); i += 2) {
    DoublePair x = {in[i][0], in[i + 1][0]}, y = {in[i][1], in[i + 1][1]},
               z = {in[i][2], in[i + 1][2]};
    Apply(step, x, y, z);
    out[i] = {x[0], y[0], z[0]};
    out[i + 1] = {x[1], y[1], z[1]};
  }
  if (i < in.size()) out[i] = Apply(step, in[i]);
}

}  // namespace kestrava
