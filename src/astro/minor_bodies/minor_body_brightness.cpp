/*
 * Gives an imported object's magnitude from its distances and phase, by the law its elements name.
 */
#include "astro/minor_bodies/minor_body_brightness.h"

#include <cmath>

#include "common/angles.h"

namespace kestrava {

double MinorBodyMagnitude(const ImportedOrbit& e, double sunAu, double earthAu,
                          double phaseDeg) {
  if (e.Law == MagnitudeLaw::Comet)
    return e.AbsoluteMagnitude + 5 * std::log10(earthAu) + 2.5 * e.Slope * std::log10(sunAu);
  // At phase 0, t is 0 and both phi are 1, so the last term vanishes whatever the slope.
  const double t = std::tan(DegreesToRadians(phaseDeg) / 2);
  const double phi1 = std::exp(-3.33 * std::pow(t, 0.63));
  const double phi2 = std::exp(-1.87 * std::pow(t, 1.22));
  return e.AbsoluteMagnitude + 5 * std::log10(sunAu * earthAu) -
         2.5 * std::log10((1 - e.Slope) * phi1 + e.Slope * phi2);
}

}  // namespace kestrava
