#pragma once

#include "planning/horizon_events.h"

namespace kestrava {

// The observer on the Earth: longitude east positive, latitude north
// positive, degrees. The elevation places the observer for the parallax; the
// horizon of rise and set is lowered only by the dip the observer sets.
struct ObserverPlace {
  double LongitudeDeg = 0;
  double LatitudeDeg = 0;
  double ElevationMetres = 0;
  double HorizonDipDeg = 0;  // below the standard horizon, degrees; 0 for the standard one
};

// A body fixed on the sky at (raDeg, decDeg) in the frame of the date (or
// J2000 where precession may be neglected), seen from the place: its hour
// angle from the Greenwich mean sidereal time (ERFA's IAU 1982 formula, with
// UT1 taken as UT) and its geometric altitude.
BodySampler FixedPlaceSampler(double raDeg, double decDeg, const ObserverPlace& place);

}  // namespace kestrava
