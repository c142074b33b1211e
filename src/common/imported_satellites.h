#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/observation.h"
#include "common/satellite_pass.h"

namespace kestrava {

// One imported satellite as the list names it.
struct ImportedSatellite {
  std::string Name;    // "ISS (ZARYA)"
  std::string Number;  // its catalogue number, "25544": found by it too
  double EpochUtcMjd = 0;
  // At 1000 km and half lit (satellites/magnitudes.txt), when the user keeps one.
  std::optional<double> StandardMagnitude;
  // The ISS and the satellites of a standard magnitude brighter than
  // kNamedSatelliteMagnitude: the views write their names.
  bool Named = false;
};

inline constexpr double kNamedSatelliteMagnitude = 4;

// Element sets older than this at the instant shown carry a warning: SGP4's
// errors grow past kilometres in a low orbit.
inline constexpr double kStaleSatelliteElementDays = 14;

// The list's magnitude of a satellite without a standard one, or in shadow:
// fainter than any view's depth.
inline constexpr double kUnknownSatelliteMagnitude = 99;

// One satellite in the observer's sky at one instant, after light time.
struct SatelliteSighting {
  // Its topocentric place, true equator and equinox of date, and the same
  // direction on the ICRS axes; computed here once per instant, so that a
  // redraw at the same instant only copies them.
  double RaDeg = 0, DecDeg = 0;
  double RaIcrsDeg = 0, DecIcrsDeg = 0;
  double AzimuthDeg = 0;   // north through east
  double AltitudeDeg = 0;  // geometric, over the ellipsoid's normal
  double RefractedAltitudeDeg = 0;
  double RangeKm = 0;
  bool Sunlit = false;
  std::optional<double> Magnitude;  // from the standard magnitude, when known
  bool Named = false;               // its ImportedSatellite's, for the views
};

// The places of the imported satellites, computed where their propagator
// lives (src/satellites) and handed down with their names, so that the
// sources of the list need not know it. Safe to read from many threads.
class SatelliteSky {
 public:
  virtual ~SatelliteSky() = default;
  // Every satellite at utcMjd from `where`, in the list's order; nothing for
  // one whose propagation fails (decay). The last instant's are kept, so the
  // views' redraws of one instant propagate once.
  virtual std::shared_ptr<const std::vector<std::optional<SatelliteSighting>>> AllAt(
      const Observer& where, double utcMjd) const = 0;
  virtual std::optional<SatelliteSighting> At(size_t index, const Observer& where,
                                              double utcMjd) const = 0;
  // Satellite index's passes that rise between fromMjd and toMjd (UTC).
  virtual std::vector<SatellitePass> Passes(size_t index, const Observer& where, double fromMjd,
                                            double toMjd) const = 0;
};

}  // namespace kestrava
