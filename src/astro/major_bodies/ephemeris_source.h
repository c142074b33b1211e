#pragma once

#include "astro/body_numbers.h"
#include "astro/body_source.h"

namespace kestrava {

// The true method's Sun, Moon, planets and Pluto from the ephemeris
// (astro/true_bodies.h): every place, the magnitude, lit fraction and size,
// the Moon's age; each drawn at its topocentric place of date, so that the
// Moon stands among the stars it covers.
void AppendEphemerisMajorBodies(const BodySourceInput& input,
                                std::vector<SolarSystemObject>& objects);

// The one called `name` alone (the Moon with the Sun, for its age).
std::optional<SolarSystemObject> EphemerisMajorBody(const BodySourceInput& input,
                                                    std::string_view name);

inline constexpr BodySource kEphemerisMajorBodies{SkyMethod::True, NumberedBodiesOfSource,
                                                  AppendEphemerisMajorBodies, EphemerisMajorBody};

}  // namespace kestrava
