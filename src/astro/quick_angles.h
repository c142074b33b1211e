#pragma once

#include "astro/sky_vector.h"

namespace kestrava {

// The sine and cosine of an angle in degrees as exact as std::sin and std::cos
// (to a few units in the last place) for a fraction of their cost: from a
// table of every half degree and short series for the quarter degree either
// side. A chart takes thousands of catalogue places to unit vectors per redraw.
void SinCosDegrees(double degrees, double& sine, double& cosine);

// The unit vector (x towards 0 h on the equator, z to the north pole) of a
// right ascension and declination in degrees, through SinCosDegrees.
Vector3 DirectionOfDegrees(double raDeg, double decDeg);

}  // namespace kestrava
