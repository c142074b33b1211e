#pragma once

#include "common/observation.h"
#include "planning/horizon_events.h"

namespace kestrava {

// A body fixed on the sky at (raDeg, decDeg) in the frame of the date (or
// J2000 where precession may be neglected), seen from the place: its hour
// angle from the Greenwich mean sidereal time (ERFA's IAU 1982 formula, with
// UT1 taken as UT) and its geometric altitude.
BodySampler FixedPlaceSampler(double raDeg, double decDeg, const Observer& place);

}  // namespace kestrava
