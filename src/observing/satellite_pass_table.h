#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/imported_orbit.h"
#include "observing/object_now.h"

namespace kestrava {

// The passes of the imported satellite called `name` that rise between
// fromMjd and toMjd (UTC) for the place; none for another name.
std::vector<SatellitePass> PassesOfSatellite(const ImportedBodies& imported, std::string_view name,
                                             double fromMjd, double toMjd, const Observer& place);

// The pass list's columns: the day and rise (azimuth), the culmination
// (time, altitude, azimuth), the set (azimuth), the part in the Earth's
// shadow, the brightest magnitude while it can be seen.
inline constexpr std::array<const char*, 6> kPassColumns = {"Rise",   "Highest", "Set",
                                                            "Shadow", "Visible", "Magnitude"};
std::vector<std::array<std::string, 6>> PassTableRows(const std::vector<SatellitePass>& passes,
                                                      const LookMoment& moment);

// The days the pass list covers.
inline constexpr double kPassListDays = 10;

}  // namespace kestrava
