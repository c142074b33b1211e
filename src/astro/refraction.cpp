#include "astro/refraction.h"

#include <cmath>

#include "common/angles.h"

namespace kestrava {
namespace {

// The formula in full down to a little below the true altitude seen on the
// horizon (-0.574 deg), then fading to nothing.
constexpr double kFullRefractionDownToDeg = -0.6;
constexpr double kNoRefractionBelowDeg = -1;

double Saemundsson(double h) {
  const double arcmin = 1.02 / std::tan(DegreesToRadians(h + 10.3 / (h + 5.11))) + 0.0019279;
  return arcmin / 60;
}

}  // namespace

double RefractionDeg(double airlessAltitudeDeg) {
  const double h = std::fmin(airlessAltitudeDeg, 90.0);
  if (h >= kFullRefractionDownToDeg) return Saemundsson(h);
  if (h <= kNoRefractionBelowDeg) return 0;
  return Saemundsson(kFullRefractionDownToDeg) * (h - kNoRefractionBelowDeg) /
         (kFullRefractionDownToDeg - kNoRefractionBelowDeg);
}

double RefractedAltitudeDeg(double airlessAltitudeDeg) {
  return airlessAltitudeDeg + RefractionDeg(airlessAltitudeDeg);
}

}  // namespace kestrava
