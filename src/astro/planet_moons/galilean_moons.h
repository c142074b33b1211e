#pragma once

#include <array>

#include "astro/sky_vector.h"

namespace kestrava {

// Io, Europa, Ganymede and Callisto about Jupiter by Lieske's theory E5 as
// Meeus gives it (Astronomical Algorithms, chapter 44, the high-accuracy
// method), numbered 0..3 in that order.
inline constexpr int kGalileanMoonCount = 4;

// Jupiter's equatorial radius in the theory's unit of distance, km.
inline constexpr double kJupiterRadiusKm = 71398;

// Each moon's place from Jupiter's centre at the instant `ttJd` (TT Julian
// Date) at which its light leaves, in Jupiter radii, on the axes of the mean
// ecliptic and equinox of that date (x to the equinox, z to the ecliptic's
// north pole).
std::array<Vector3, kGalileanMoonCount> GalileanMoonsFromJupiter(double ttJd);

}  // namespace kestrava
