#pragma once

#include "astro/body_source.h"

namespace kestrava {

// The satellites the user imported, as the true method sees them: placed by
// the propagator they were imported with (common/imported_satellites.h) at
// their topocentric place of date, which is where they are drawn.
std::span<const BodyIdentity> SatelliteObjects(const ImportedBodies* imported);
void AppendSatellites(const BodySourceInput& input, std::vector<SolarSystemObject>& objects);
std::optional<SolarSystemObject> SatelliteBody(const BodySourceInput& input, std::string_view name);

inline constexpr BodySource kImportedSatellites{SkyMethod::True, SatelliteObjects, AppendSatellites,
                                                SatelliteBody};

}  // namespace kestrava
