#pragma once

#include "astro/body_source.h"

namespace kestrava {

// Jupiter's four Galilean moons as the true method sees them: Jupiter's
// places from the ephemeris, each moon offset from them by its place beside
// Jupiter (galilean_moons.h) turned by the position angle of Jupiter's pole
// in each place's frame.
std::span<const BodyIdentity> GalileanMoons(const ImportedBodies* imported);
void AppendGalileanMoons(const BodySourceInput& input, std::vector<SolarSystemObject>& objects);

inline constexpr BodySource kGalileanMoons{SkyMethod::True, GalileanMoons, AppendGalileanMoons};

}  // namespace kestrava
