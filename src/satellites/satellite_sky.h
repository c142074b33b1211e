#pragma once

#include <map>
#include <memory>
#include <vector>

#include "common/imported_orbit.h"
#include "satellites/satellite_store.h"

namespace kestrava {

// The imported groups' satellites as the list's entries: each catalogue number
// once (FindSatellites' choice of the latest epoch), in the groups' order,
// with its standard magnitude from `magnitudes`, and the propagator that
// places them (common/imported_satellites.h).
struct ListedSatellites {
  std::vector<ImportedSatellite> Satellites;
  std::shared_ptr<const SatelliteSky> Places;  // null for none
};
ListedSatellites ListSatellites(const std::vector<SatelliteGroup>& groups,
                                const std::map<int, double>& magnitudes);

// The ISS's catalogue number: named whatever its magnitude.
inline constexpr int kIssCatalogNumber = 25544;

}  // namespace kestrava
