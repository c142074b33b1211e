#pragma once

#include "astro/apparent_frame.h"
#include "common/observation.h"
#include "planning/horizon_events.h"

namespace kestrava {

// A body fixed on the sky at (raDeg, decDeg) on the equator of date, seen
// from the place: its hour angle from the clock's apparent sidereal time and
// its geometric altitude.
BodySampler FixedPlaceSampler(double raDeg, double decDeg, const Observer& place,
                              const SiderealClock& clock);

}  // namespace kestrava
