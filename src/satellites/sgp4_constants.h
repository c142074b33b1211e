#pragma once

#include <cmath>

#include "common/angles.h"

namespace kestrava::sgp4 {

// The WGS-72 Earth the element sets are fitted with, in the propagator's own
// units: lengths in Earth radii, time in minutes.
inline constexpr double kEarthRadiusKm = 6378.135;
inline constexpr double kEarthMuKm3PerS2 = 398600.8;
inline constexpr double kJ2 = 0.001082616;
inline constexpr double kJ3 = -0.00000253881;
inline constexpr double kJ4 = -0.00000165597;
inline constexpr double kJ3OverJ2 = kJ3 / kJ2;
// sqrt(GM) in Earth radii^1.5 per minute.
inline const double kXke = 60.0 / std::sqrt(kEarthRadiusKm * kEarthRadiusKm * kEarthRadiusKm /
                                             kEarthMuKm3PerS2);
inline constexpr double kTwoPi = 2 * kPi;
inline constexpr double kTwoThirds = 2.0 / 3.0;
// Minutes per day over radians per revolution: revolutions per day to radians per minute.
inline constexpr double kRevPerDayToRadPerMin = 1440.0 / kTwoPi;

}  // namespace kestrava::sgp4
