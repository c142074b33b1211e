#include "astro/refraction.h"

#include <cmath>

#include "common/angles.h"

namespace kestrava {
namespace {

// Where h + 10.3 / (h + 5.11) is least: the formula's largest refraction.
const double kPeakAltitudeDeg = std::sqrt(10.3) - 5.11;
constexpr double kNoRefractionBelowDeg = -5;

double Saemundsson(double h) {
  const double arcmin = 1.02 / std::tan(DegreesToRadians(h + 10.3 / (h + 5.11))) + 0.0019279;
  return arcmin / 60;
}

}  // namespace

double RefractionDeg(double airlessAltitudeDeg) {
  const double h = std::fmin(airlessAltitudeDeg, 90.0);
  if (h >= kPeakAltitudeDeg) return Saemundsson(h);
  if (h <= kNoRefractionBelowDeg) return 0;
  return Saemundsson(kPeakAltitudeDeg) * (h - kNoRefractionBelowDeg) /
         (kPeakAltitudeDeg - kNoRefractionBelowDeg);
}

double RefractedAltitudeDeg(double airlessAltitudeDeg) {
  return airlessAltitudeDeg + RefractionDeg(airlessAltitudeDeg);
}

}  // namespace kestrava
