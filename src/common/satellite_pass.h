#pragma once

#include <optional>

namespace kestrava {

// One moment of a pass: UTC as a Modified Julian Date, and where the satellite
// stands then (geometric, azimuth north through east, degrees).
struct PassMoment {
  double UtcMjd = 0;
  double AzimuthDeg = 0;
  double AltitudeDeg = 0;
};

// A passage of a satellite above the observer's geometric horizon.
struct SatellitePass {
  PassMoment Rise, Culmination, Set;
  // Where the pass goes into and comes out of the Earth's shadow, when it does
  // while above the horizon.
  std::optional<double> ShadowEntryMjd, ShadowExitMjd;
  // The part that can be seen: the satellite sunlit and the Sun below -6
  // degrees (civil twilight's end); none when no part can.
  std::optional<double> VisibleFromMjd, VisibleToMjd;
  // Brightest visual magnitude while it can be seen, when a standard magnitude is known.
  std::optional<double> BrightestMagnitude;
};

}  // namespace kestrava
