#pragma once

#include "astro/time_base.h"

namespace kestrava {

// x in degrees, any sign; returns radians in [0, 2*Pi).
double ReduceAngle(double degrees);

// The Moon's mean elongation from the Sun in degrees, not reduced. Takes
// t1900 in Julian centuries from 1900 January 0.5.
double MeanElongationDegrees(double t1900);

// Mean arguments of the lunar series for the epoch 1900 January 0.5, radians
// in [0, 2*Pi).
struct FundamentalArguments {
  double MoonAnomaly = 0;         // l
  double SunAnomaly = 0;          // l'
  double MoonArgLatitude = 0;     // F
  double MoonElongation = 0;      // D
  double MoonNode = 0;            // N
  double MoonMeanLongitude = 0;   // used when the right ascension is formed
  double EarthLongitudeArg = 0;   // Le, in the two Venus terms of W
  double VenusMeanLongitude = 0;  // Lv, in the two Venus terms of W
};

// Takes t1900 in Julian centuries from 1900 January 0.5.
FundamentalArguments FundamentalArgs(double t1900);

// The three series of the Moon's position, equator and equinox of date.
struct MoonSeriesValues {
  double MoonV = 0;  // distance times sin(declination), Earth radii
  double MoonU = 0;  // distance squared, square Earth radii (about 3649)
  double MoonW = 0;  // distance * cos(dec) * sin(ra - mean longitude), Earth radii
};

// All 173 terms and the constant, added in table order, smallest first.
MoonSeriesValues MoonSeries(const FundamentalArguments& args, double t1900);

// Right ascension and declination, radians or degrees as each function says.
struct EquatorialPosition {
  double Ra = 0;
  double Dec = 0;
};

// Right ascension (mean longitude plus arcsin) and declination in radians; a
// negative right ascension gets 2*Pi added, nothing else is reduced.
EquatorialPosition MoonToEquatorial(double meanLongitude, const MoonSeriesValues& series);

// The Moon's geocentric right ascension and declination in degrees, equator and
// equinox of date. Runs ComputeMjd on t first and leaves its Mjd and sidereal
// time as ComputeMjd sets them. The right ascension can exceed 360 slightly.
EquatorialPosition ComputeMoon(TimeBase& t);
// The same for the instant mjd (days, UT).
EquatorialPosition MoonAt(double mjd);

// The Moon's age in days, 0 <= value < 29.4: the mean elongation scaled to a
// 29.4-day cycle. Reads the date and time fields of t (local clock).
double ComputeMoonAge(const TimeBase& t);
// The same for the instant mjd (days, UT).
double MoonAgeAt(double mjd);

}  // namespace kestrava
