#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "astro/body_source.h"

namespace kestrava {

// The objects the sources of `method` give, names and kinds only, in the order
// of every list they fill: what can be searched for by name. The imported
// orbits are those the user imported, null for none.
std::vector<BodyIdentity> ListedBodies(SkyMethod method, const ImportedBodies* imported = nullptr);

// Replaces `objects` by the objects every source of input.Method gives for its
// instant and observer.
void FillSolarSystem(const BodySourceInput& input, std::vector<SolarSystemObject>& objects);

// The object called `name` of the list FillSolarSystem gives, computed alone
// where its source can; nothing when no source of input.Method gives it.
std::optional<SolarSystemObject> ComputeSolarSystemObject(const BodySourceInput& input,
                                                          std::string_view name);

}  // namespace kestrava
