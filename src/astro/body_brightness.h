#pragma once

#include "astro/body_numbers.h"

namespace kestrava {

// Visual magnitude of a body at sunDistanceAu from the Sun and earthDistanceAu
// from the observer, seen at phaseAngleDeg (Sun-body-Earth). Planets: the
// Astronomical Almanac's expressions (Meeus, Astronomical Algorithms, ch. 41);
// Saturn with its rings tilted by ringTiltRad towards the Earth (the phase
// angle stands for the Sun-Earth difference of ring-plane longitude). Moon:
// 0.21 + 5 log(r d) + 0.026 i + 4e-9 i^4 (Allen). Sun: -26.74 at 1 au.
double BodyMagnitude(BodyNumber slot, double sunDistanceAu, double earthDistanceAu,
                     double phaseAngleDeg, double ringTiltRad);

// Equatorial radius in km (IAU WG on cartographic coordinates, 2015).
double BodyRadiusKm(BodyNumber slot);

}  // namespace kestrava
