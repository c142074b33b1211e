#pragma once

#include <array>
#include <span>

namespace kestrava {

// The numbers of one instant that take a star's catalogue direction (ICRS unit
// vector, at rest: no proper motion or parallax) to its geocentric apparent
// direction of date; set up once per instant (astro/star_places.h) so that the
// step per star stays a few multiplications.
struct StarStep {
  std::array<double, 3> SunToEarth{};  // unit vector, ICRS
  std::array<double, 3> Velocity{};    // the Earth's barycentric velocity over c, ICRS
  double Schwarzschild = 0;            // the Sun's 2GM/c^2 over its distance from the Earth
  double InverseLorentz = 1;           // sqrt(1 - v^2)
  double OverOnePlusInverseLorentz = 0.5;
  std::array<std::array<double, 3>, 3> IcrsToOfDate{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  // For the stars' space motion: Julian years of TT from the catalogue epoch
  // J2000.0, and the Earth's place from the Sun (au, ICRS) for their parallax.
  double YearsFromJ2000 = 0;
  std::array<double, 3> EarthFromSunAu{};
};

// A star's space motion as a catalogue gives it: proper motions in mas a
// year (the one in right ascension times cos Dec), parallax in mas, radial
// velocity in km/s (positive receding); all 0 for a star at rest.
struct CatalogueMotion {
  double PmRaMas = 0;
  double PmDecMas = 0;
  double ParallaxMas = 0;
  double RadialKms = 0;
  bool operator==(const CatalogueMotion&) const = default;
};

// A star's space motion in the catalogue frame, as ERFA's eraPmpx takes it:
// its proper motion as a vector at right angles to its direction plus its
// radial rate along it, radians a Julian year, and its parallax in radians.
struct StarMotion {
  std::array<double, 3> PerYear{};
  double ParallaxRad = 0;
};

// Moves a catalogue direction (J2000) to where the star is seen from the
// Earth at the step's instant, in the catalogue frame: linear in time, as
// eraPmpx (it leaves out the light time across the Earth's orbit, under
// 0.2 mas for the fastest star). The result is a unit vector to a part in
// 1e4; ApplyStarStep makes it one.
template <typename T>
[[gnu::always_inline]] inline void MoveStar(const StarStep& s, const StarMotion& m, T& x, T& y,
                                            T& z) {
  x += s.YearsFromJ2000 * m.PerYear[0] - m.ParallaxRad * s.EarthFromSunAu[0];
  y += s.YearsFromJ2000 * m.PerYear[1] - m.ParallaxRad * s.EarthFromSunAu[1];
  z += s.YearsFromJ2000 * m.PerYear[2] - m.ParallaxRad * s.EarthFromSunAu[2];
}

// Deflection is held at its value this close (1 - cos) to the Sun's centre
// (ERFA's limit), where the star is behind the Sun anyway.
inline constexpr double kStarDeflectionLimit = 1e-6;

// Natural direction (ICRS) to the observer's proper direction of date: the
// Sun's light bending for a source at infinity, the relativistic annual
// aberration (the formulas of ERFA's eraLd and eraAb), then the rotation.
// T is double, or a pair of doubles so that a catalogue runs two stars per
// instruction. Sets x, y, z to the result.
template <typename T>
[[gnu::always_inline]] inline void ApplyStarStep(const StarStep& s, T& x, T& y, T& z) {
  const T pe = x * s.SunToEarth[0] + y * s.SunToEarth[1] + z * s.SunToEarth[2];
  const T near = 1 + pe;
  const T bend = s.Schwarzschild / (near > kStarDeflectionLimit ? near : kStarDeflectionLimit);
  const T dx = x + bend * (s.SunToEarth[0] - pe * x);
  const T dy = y + bend * (s.SunToEarth[1] - pe * y);
  const T dz = z + bend * (s.SunToEarth[2] - pe * z);
  const T dv = dx * s.Velocity[0] + dy * s.Velocity[1] + dz * s.Velocity[2];
  const T keep = s.InverseLorentz - s.Schwarzschild * dv;
  const T add = 1 + s.Schwarzschild + dv * s.OverOnePlusInverseLorentz;
  const T sx = dx * keep + add * s.Velocity[0];
  const T sy = dy * keep + add * s.Velocity[1];
  const T sz = dz * keep + add * s.Velocity[2];
  // |seen| differs from 1 by about v/c: a short series for 1/|seen| keeps the
  // unit length to 1e-12 and spares the square root.
  const T excess = sx * sx + sy * sy + sz * sz - 1;
  const T scale = 1 - excess * (0.5 - 0.375 * excess);
  const auto& m = s.IcrsToOfDate;
  x = scale * (m[0][0] * sx + m[0][1] * sy + m[0][2] * sz);
  y = scale * (m[1][0] * sx + m[1][1] * sy + m[1][2] * sz);
  z = scale * (m[2][0] * sx + m[2][1] * sy + m[2][2] * sz);
}

// The step for a whole catalogue of directions, several stars per
// instruction; `out` has `in`'s size, and may be `in` (each group of stars is
// read before it is written).
void StepDirections(const StarStep& s, std::span<const std::array<double, 3>> in,
                    std::span<std::array<double, 3>> out);

// The farthest the step moves any direction, radians: the rotation's angle,
// the aberration and the light bending at the deflection limit added up.
double StarStepReach(const StarStep& s);

// The natural direction whose step gives `ofDate`, to about a microarcsecond.
std::array<double, 3> InverseStarStep(const StarStep& s, const std::array<double, 3>& ofDate);

}  // namespace kestrava
