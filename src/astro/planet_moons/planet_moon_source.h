#pragma once

#include "astro/body_source.h"

namespace kestrava {

// The four Galilean moons of Jupiter and the eight major moons of Saturn, in
// that order, BodyKind::PlanetMoon, each with its planet as its primary and
// its numbered designation ("Jupiter I").
std::span<const BodyIdentity> ListedPlanetMoons(const ImportedBodies* imported);

// The true method's moons: their places from the planet's centre by their
// theories, at the planet's light-time instant, added to the planet's place
// and taken through the true chain (SeeBody); each drawn at its topocentric
// place.
void AppendPlanetMoons(const BodySourceInput& input, std::vector<SolarSystemObject>& objects);

// The moon called `name` (with the others of its planet, which cost little).
std::optional<SolarSystemObject> PlanetMoon(const BodySourceInput& input, std::string_view name);

inline constexpr BodySource kPlanetMoons{SkyMethod::True, ListedPlanetMoons, AppendPlanetMoons,
                                         PlanetMoon};

}  // namespace kestrava
