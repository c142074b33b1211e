/*
 * Gives a numbered body's magnitude and radius, with no shared state. The magnitude is a distance
 * term, common to all but the Sun, plus the body's own constant and any phase or ring terms. Both
 * functions return 0 for a number outside the enum.
 */
#include "astro/body_brightness.h"

#include <cmath>

namespace kestrava {

double BodyMagnitude(BodyNumber slot, double sunDistanceAu, double earthDistanceAu,
                     double phaseAngleDeg, double ringTiltRad) {
  const double i = std::fabs(phaseAngleDeg);
  // Jupiter at 5 and 4 au gets 5 log10(20) = 6.5, so -2.9 at phase 0. For the Sun, a sunDistanceAu
  // of 0 gives minus infinity here, which its case does not use.
  const double distance = 5 * std::log10(sunDistanceAu * earthDistanceAu);
  switch (slot) {
    case kSun:
      return -26.74 + 5 * std::log10(earthDistanceAu);
    case kMoon:
      return 0.21 + distance + 0.026 * i + 4e-9 * std::pow(i, 4);
    case kMercury:
      return -0.42 + distance + i * (0.0380 + i * (-0.000273 + i * 0.000002));
    case kVenus:
      return -4.40 + distance + i * (0.0009 + i * (0.000239 - i * 0.00000065));
    case kMars:
      return -1.52 + distance + 0.016 * i;
    case kJupiter:
      return -9.40 + distance + 0.005 * i;
    case kSaturn: {
      // Either tilt counts alike: s = 0.4 adds -1.04 + 0.20 = -0.84, which is brighter.
      const double s = std::sin(std::fabs(ringTiltRad));
      return -8.88 + distance + 0.044 * i - 2.60 * s + 1.25 * s * s;
    }
    case kUranus:
      return -7.19 + distance;
    case kNeptune:
      return -6.87 + distance;
    case kPluto:
      return -1.00 + distance;
  }
  return 0;
}

double BodyRadiusKm(BodyNumber slot) {
  switch (slot) {
    case kSun:
      return 695700;
    case kMoon:
      return 1737.4;
    case kMercury:
      return 2440.53;
    case kVenus:
      return 6051.8;
    case kMars:
      return 3396.19;
    case kJupiter:
      return 71492;
    case kSaturn:
      return 60268;
    case kUranus:
      return 25559;
    case kNeptune:
      return 24764;
    case kPluto:
      return 1188.3;
  }
  return 0;
}

}  // namespace kestrava
