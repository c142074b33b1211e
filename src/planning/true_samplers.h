#pragma once

#include <string_view>

#include "planning/fixed_place_sampler.h"

namespace kestrava {

class Ephemeris;

// The solar-system object called `name` (an entry of a true snapshot's list)
// by the true method: its topocentric apparent place at each instant, the
// geometric (airless) altitude of its centre, its hour angle from the apparent
// sidereal time, and for the Sun and the Moon their semi-diameter seen from the
// place. The altitude is already topocentric, so the parallax is 0. The name
// is one the true method's sources list; the ephemeris must outlive the
// sampler.
BodySampler TrueBodySampler(std::string_view name, const ObserverPlace& place,
                            const Ephemeris& ephemeris);

// The apparent place of date (precessed, nutated, aberrated) of a J2000 place
// at the instant mjdUt, degrees.
struct PlaceOfDate {
  double RaDeg = 0;
  double DecDeg = 0;
};
PlaceOfDate ApparentPlaceOfDate(double raJ2000Deg, double decJ2000Deg, double mjdUt,
                                const Ephemeris& ephemeris);

// A star at rest at its apparent place of date for the day about mjdUt (its
// place moves by well under an arc second in a day).
BodySampler TrueStarSampler(double raJ2000Deg, double decJ2000Deg, double mjdUt,
                            const ObserverPlace& place, const Ephemeris& ephemeris);

}  // namespace kestrava
