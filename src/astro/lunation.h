#pragma once

#include "astro/ephemeris.h"

namespace kestrava {

// The mean synodic month, days: new moon to new moon on average.
inline constexpr double kSynodicMonthDays = 29.530588853;

// The month of the Moon's phases that holds an instant: from the new moon that
// began it to the one that ends it, each the instant the apparent ecliptic
// longitudes of the Moon and the Sun (from the Earth's centre) agree.
struct Lunation {
  double NewMoonMjd = 0;  // MJD, UT, to a second
  double NextNewMoonMjd = 0;

  bool Holds(double mjdUt) const { return mjdUt >= NewMoonMjd && mjdUt < NextNewMoonMjd; }
  // The Moon's age: days since the new moon that began the lunation.
  double AgeDays(double mjdUt) const { return mjdUt - NewMoonMjd; }
};

// The lunation that holds utcMjd (days, UT). Costs a few frames of the true
// method, so a run of instants keeps it while it holds them. The ephemeris
// must cover a month either side.
Lunation LunationAt(double utcMjd, const Ephemeris& ephemeris);

}  // namespace kestrava
