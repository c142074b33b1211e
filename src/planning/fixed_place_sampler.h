#pragma once

#include "astro/apparent_frame.h"
#include "planning/horizon_events.h"

namespace kestrava {

// The observer on the Earth: longitude east positive, latitude north
// positive, degrees.
struct ObserverPlace {
  double LongitudeDeg = 0;
  double LatitudeDeg = 0;
  double ElevationMetres = 0;
};

// A body fixed on the sky at (raDeg, decDeg) on the equator of date, seen
// from the place: its hour angle from the clock's apparent sidereal time and
// its geometric altitude.
BodySampler FixedPlaceSampler(double raDeg, double decDeg, const ObserverPlace& place,
                              const SiderealClock& clock);

}  // namespace kestrava
