#pragma once

#include "astro/moon_series.h"
#include "astro/time_base.h"

namespace kestrava {

// Right ascension and declination, radians or degrees as each function says.
struct EquatorialPosition {
  double Ra = 0;
  double Dec = 0;
};

// Right ascension (mean longitude plus arcsin) and declination in radians; a
// negative right ascension gets 2*Pi added, nothing else is reduced.
EquatorialPosition MoonToEquatorial(double meanLongitude, const MoonSeriesValues& series);

// The Moon's geocentric right ascension and declination in degrees, equator and
// equinox of date, at the instant mjd (days, UT). The right ascension can
// exceed 360 slightly.
EquatorialPosition MoonAt(double mjd);

// The Moon's age in days, 0 <= value < 29.4, at the instant mjd (days, UT):
// the mean elongation scaled to a 29.4-day cycle.
double MoonAgeAt(double mjd);

}  // namespace kestrava
