#include "astro/lunation.h"

#include <cmath>

#include "astro/apparent_frame.h"
#include "astro/true_bodies.h"
#include "common/angles.h"

namespace kestrava {

namespace {

constexpr double kSecondDays = 1.0 / 86400;

// The Moon's apparent ecliptic longitude east of the Sun's, degrees in
// (-180, 180], at utcMjd.
double SignedElongationAt(double utcMjd, const Ephemeris& ephemeris) {
  const TrueBodies moon =
      ComputeTrueBodies(MakeApparentFrame(utcMjd, ephemeris), Observer{}, ephemeris, kMoon);
  return SignedDegrees(moon.MoonElongationDeg);
}

// The new moon nearest guessMjd (within a week of it), by the secant from
// where the mean month puts it, to a second.
double NewMoonNear(double guessMjd, const Ephemeris& ephemeris) {
  double t0 = guessMjd;
  double e0 = SignedElongationAt(t0, ephemeris);
  double t1 = t0 - e0 / 360 * kSynodicMonthDays;
  for (int i = 0; i < 8 && std::fabs(t1 - t0) > kSecondDays; ++i) {
    const double e1 = SignedElongationAt(t1, ephemeris);
    if (e1 == e0) break;
    const double t2 = t1 - e1 * (t1 - t0) / (e1 - e0);
    t0 = t1;
    e0 = e1;
    t1 = t2;
  }
  return t1;
}

}  // namespace

Lunation LunationAt(double utcMjd, const Ephemeris& ephemeris) {
  const double elongation = NormalisedDegrees(SignedElongationAt(utcMjd, ephemeris));
  double start = NewMoonNear(utcMjd - elongation / 360 * kSynodicMonthDays, ephemeris);
  // Within a second of a new moon the one found may lie just after the
  // instant, which then begins its lunation; further after, it is the next.
  if (start > utcMjd + kSecondDays) start = NewMoonNear(start - kSynodicMonthDays, ephemeris);
  start = std::fmin(start, utcMjd);
  return {start, NewMoonNear(start + kSynodicMonthDays, ephemeris)};
}

}  // namespace kestrava
