#pragma once

#include <array>

#include "astro/body_numbers.h"
#include "astro/time_base.h"

namespace kestrava {

// Geocentric positions of the bodies numbered 1..9 (astro/body_numbers.h;
// index 0 unused), equator and equinox of 1950.0, geometric (no light time,
// aberration or precession).
struct PlanetPositions {
  // x towards the equinox, z towards the north pole; astronomical units.
  std::array<std::array<double, 3>, kLastPlanet + 1> BodyXyz{};
  std::array<double, kLastPlanet + 1> BodyRa{};   // degrees, 0 < value <= 360
  std::array<double, kLastPlanet + 1> BodyDec{};  // degrees
};

// Every body 1..9 at the instant mjd (days, UT).
PlanetPositions PlanetsAt(double mjd);

}  // namespace kestrava
