#pragma once

#include <vector>

#include "astro/body_source.h"

namespace kestrava {

// The objects the sources of `method` give, names and kinds only, in the order
// of every list they fill: what can be searched for by name.
std::vector<BodyIdentity> ListedBodies(SkyMethod method);

// Replaces `objects` by the objects every source of input.Method gives for its
// instant and observer. Its storage is kept, so a list filled again at each
// instant allocates once.
void FillSolarSystem(const BodySourceInput& input, std::vector<SolarSystemObject>& objects);

}  // namespace kestrava
