#pragma once

#include <string_view>

#include "catalog/observing_state.h"

namespace kestrava {

// The saved optics sets of the settings dialog and `render chart --optics`:
// the optics in use are one of them, by name, or none.

// The saved set of that name, or nothing.
const NamedOptics* FindOpticsSet(const OpticsChoice& optics, std::string_view name);

// Makes the saved set of that name the optics in use; false, changing
// nothing, when no set has the name.
bool ChooseOpticsSet(OpticsChoice& optics, std::string_view name);

// Keeps the optics in use as the set of that name, in the place of a set of
// the same name or after the others, and names them so. The name is one
// IsOpticsSetName takes.
void SaveOpticsSetAs(OpticsChoice& optics, std::string_view name);

// Drops the set the optics in use are; they stay in use, of no set.
void RemoveOpticsSet(OpticsChoice& optics);

}  // namespace kestrava
