#pragma once

#include <string>

#include "devices/indi_link.h"
#include "devices/sky_positions.h"

namespace kestrava {

// How high a pointing target stands, seen with the standard refraction, in
// degrees: at the link's instant, and at its upper culmination, the highest
// it comes in a day.
struct TargetSky {
  double AltitudeDeg = 0;
  double HighestAltitudeDeg = 0;
};

// Where the J2000 target stands for the place and the instant the link points
// the mount for: its place of date and the sidereal time by the link's
// frames, then the true turn to the horizon of the astronomy core.
TargetSky SkyOfTarget(const J2000Place& target, const LinkSettings& link);

inline bool BelowHorizon(const TargetSky& sky) {
  return sky.AltitudeDeg <= 0;
}

// Why a target below the horizon is not slewed to unchecked: "the target is
// now 23.4° below the horizon at latitude 52.5°, longitude -1.9°", or that it
// never rises there and how low its highest is.
std::string BelowHorizonText(const TargetSky& sky, const LinkSettings& link);

}  // namespace kestrava
