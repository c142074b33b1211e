#pragma once

#include "astro/body_numbers.h"
#include "astro/body_source.h"

namespace kestrava {

// The classic method's Sun and planets (mean elements of 1950.0, geometric,
// in the 1950.0 frame) and its Moon of date (the short series, with its age),
// each drawn at the place its series gives.
void AppendClassicMajorBodies(const BodySourceInput& input,
                              std::vector<SolarSystemObject>& objects);

inline constexpr BodySource kClassicMajorBodies{SkyMethod::Classic, NumberedBodiesOfSource,
                                                AppendClassicMajorBodies};

}  // namespace kestrava
