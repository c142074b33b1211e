#pragma once

#include "common/observation.h"

namespace kestrava {

// Cosine and sine of the obliquity of the ecliptic of 1950.0 (23.4458 degrees).
inline constexpr double CosObliquity = 0.91743695;
inline constexpr double SinObliquity = 0.39788118;

}  // namespace kestrava
