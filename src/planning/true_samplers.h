#pragma once

#include <string_view>

#include "common/imported_orbit.h"
#include "common/j2000_place.h"
#include "common/star_step.h"
#include "planning/fixed_place_sampler.h"

namespace kestrava {

class Ephemeris;

// The solar-system object called `name` (an entry of a true snapshot's list)
// by the true method: its topocentric apparent place at each instant, the
// geometric (airless) altitude of its centre, its hour angle from the apparent
// sidereal time, and for the Sun and the Moon their semi-diameter seen from the
// place. The altitude is already topocentric, so the parallax is 0. The name
// is one the true method's sources list; the ephemeris must outlive the
// sampler, as must the imported orbits (null for none) it may name.
BodySampler TrueBodySampler(std::string_view name, const Observer& place,
                            const Ephemeris& ephemeris, const ImportedBodies* imported = nullptr);

// A star at rest at its apparent place of date for the day about mjdUt (its
// place moves by well under an arc second in a day; its own motion, when it
// has one, is taken to mjdUt), under the sidereal time of the true method's
// frame of mjdUt.
BodySampler TrueStarSampler(const J2000Place& j2000, double mjdUt, const Observer& place,
                            const Ephemeris& ephemeris, const StarMotion& motion = {});

}  // namespace kestrava
