#pragma once

#include "astro/body_source.h"

namespace kestrava {

// The comets and asteroids the user imported, as the true method sees them:
// each on its two-body orbit (two_body_orbit.h) through the same chain as the
// planets, drawn at its topocentric place of date.
std::span<const BodyIdentity> ImportedObjects(const ImportedBodies* imported);
void AppendImportedBodies(const BodySourceInput& input, std::vector<SolarSystemObject>& objects);
std::optional<SolarSystemObject> ImportedBody(const BodySourceInput& input, std::string_view name);

// One imported object at the frame's instant from the observer.
SolarSystemObject ImportedObjectAt(const ApparentFrame& frame, const struct TrueObserver& where,
                                   const ImportedOrbit& elements, const BodyIdentity& identity);

inline constexpr BodySource kImportedMinorBodies{SkyMethod::True, ImportedObjects,
                                                 AppendImportedBodies, ImportedBody};

}  // namespace kestrava
