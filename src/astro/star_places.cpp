/*
 * Carries star directions between the J2000 axes and the apparent place of date. StarStepOf
 * condenses a frame into the numbers of the step, and the forward, inverse and batch conversions
 * each build it anew from the frame they are given. A moving star is first brought to the frame's
 * instant, then takes the same step.
 */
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
  // Julian years of 365.25 days: a TtJd of 2451910.25 gives 1.
  s.YearsFromJ2000 = (f.TtJd - ERFA_DJ00) / ERFA_DJY;
  s.EarthFromSunAu = f.EarthHeliocentricAu;
  return s;
}

StarMotion StarMotionOf(const Vector3& p, double pmRaCosDecMas, double pmDecMas,
                        double parallaxMas, double radialKms) {
  StarMotion m;
  // Set before the early returns, so a star at rest or at a pole still carries its parallax.
  m.ParallaxRad = parallaxMas * ERFA_DMAS2R;
  // Most stars of the faint catalogue have no motion: spared the arithmetic.
  if (pmRaCosDecMas == 0 && pmDecMas == 0 && radialKms == 0) return m;
  const double across = std::hypot(p[0], p[1]);
  // The division by across below would blow up at a pole.
  if (across < 1e-12) return m;
  const double east = pmRaCosDecMas * ERFA_DMAS2R / across;
  const double north = pmDecMas * ERFA_DMAS2R;
  // km/s times the parallax in radians to a rate per Julian year (eraPmpx's VF).
  const double radial = ERFA_DAYSEC * ERFA_DJM / ERFA_DAU * radialKms * m.ParallaxRad;
  // Sum of the motions along east, north and the line of sight; east already holds its 1 / across.
  // At p = (1, 0, 0) it is {radial, east, north}.
  m.PerYear = {-east * p[1] - north * p[2] * p[0] / across + radial * p[0],
               east * p[0] - north * p[2] * p[1] / across + radial * p[1],
               north * across + radial * p[2]};
  return m;
}

Vector3 MovedDirection(const StarStep& step, const Vector3& j2000, const StarMotion& motion) {
  Vector3 p = j2000;
  MoveStar(step, motion, p[0], p[1], p[2]);
  // The motion changes the vector's length, so it is scaled back to a unit direction.
  const double length = std::sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
  return {p[0] / length, p[1] / length, p[2] / length};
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

ApparentPlace J2000ToApparent(const ApparentFrame& frame, const J2000Place& place,
                              const StarMotion& motion) {
  // One step serves both the motion and the apparent place, so both refer to the same instant.
  const StarStep step = StarStepOf(frame);
  return PlaceOf<ApparentPlace>(Apply(step, MovedDirection(step, DirectionOf(place), motion)));
}

J2000Place ApparentToJ2000(const ApparentFrame& frame, const ApparentPlace& place) {
  return PlaceOf<J2000Place>(ApparentToJ2000Direction(frame, DirectionOf(place)));
}

void J2000ToApparentDirections(const ApparentFrame& frame, std::span<const Vector3> in,
                               std::span<Vector3> out) {
  StepDirections(StarStepOf(frame), in, out);
}

}  // namespace kestrava
