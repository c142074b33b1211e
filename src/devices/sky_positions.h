#pragma once

#include "common/j2000_place.h"

namespace kestrava {

// A place on the sky in the frame a mount is pointed in: the true equator and
// equinox of the current instant ("JNow"), aberration included.
struct OfDatePosition {
  double RaHours = 0;  // [0, 24)
  double DecDeg = 0;   // [-90, 90]
};

// The angle between two places, in degrees [0, 180].
double SeparationDeg(const J2000Place& a, const J2000Place& b);

}  // namespace kestrava
