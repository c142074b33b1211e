#pragma once

#include "common/j2000_place.h"
#include "planning/fixed_place_sampler.h"

namespace kestrava {

class Ephemeris;

// A body of the solar system (a body slot: Sun, Moon, the planets) by the
// true method: its topocentric apparent place at each instant, the geometric
// (airless) altitude of its centre, its hour angle from the apparent sidereal
// time, and for the Sun and the Moon their semi-diameter seen from the place.
// The altitude is already topocentric, so the parallax is 0. The ephemeris
// must outlive the sampler.
BodySampler TrueBodySampler(int slot, const Observer& place, const Ephemeris& ephemeris);

// A star at rest at its apparent place of date for the day about mjdUt (its
// place moves by well under an arc second in a day), under the sidereal time
// of the true method's frame of mjdUt.
BodySampler TrueStarSampler(const J2000Place& j2000, double mjdUt, const Observer& place,
                            const Ephemeris& ephemeris);

}  // namespace kestrava
