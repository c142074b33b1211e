#pragma once

#include "astro/moon_arguments.h"

namespace kestrava {

// The three series of the Moon's position, equator and equinox of date.
struct MoonSeriesValues {
  double MoonV = 0;  // distance times sin(declination), Earth radii
  double MoonU = 0;  // distance squared, square Earth radii (about 3649)
  double MoonW = 0;  // distance * cos(dec) * sin(ra - mean longitude), Earth radii
};

// All 173 terms and the constant, added in table order, smallest first.
MoonSeriesValues MoonSeries(const FundamentalArguments& args, double t1900);

}  // namespace kestrava
