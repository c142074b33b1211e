#pragma once

#include <array>

#include "astro/sky_vector.h"

namespace kestrava {

// Mimas, Enceladus, Tethys, Dione, Rhea, Titan, Hyperion and Iapetus about
// Saturn by the theories Meeus gives (Astronomical Algorithms, chapter 46),
// numbered 0..7 in that order.
inline constexpr int kSaturnMoonCount = 8;

// Saturn's equatorial radius in the theory's unit of distance, km.
inline constexpr double kSaturnRadiusKm = 60268;

// Each moon's place from Saturn's centre at the instant `ttJd` (TT Julian
// Date) at which its light leaves, in Saturn radii, on the axes of the mean
// ecliptic and equinox of B1950.0.
std::array<Vector3, kSaturnMoonCount> SaturnMoonsFromSaturn(double ttJd);

}  // namespace kestrava
