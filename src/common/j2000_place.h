#pragma once

#include "common/angles.h"

namespace kestrava {

// A place in the catalogues' frame: the mean equator and equinox of J2000.0
// (the ICRS axes, to well under an arcsecond), in degrees. The one J2000 type:
// code that needs radians (the astronomy) or hours (a mount) converts at its
// boundary through these methods.
struct J2000Place {
  double Ra = 0;   // [0, 360)
  double Dec = 0;  // [-90, 90]

  static constexpr J2000Place FromHours(double raHours, double decDeg) {
    return {HoursToDegrees(raHours), decDeg};
  }
  static constexpr J2000Place FromRadians(double raRad, double decRad) {
    return {RadiansToDegrees(raRad), RadiansToDegrees(decRad)};
  }
  constexpr double RaHours() const { return DegreesToHours(Ra); }
  constexpr double RaRad() const { return DegreesToRadians(Ra); }
  constexpr double DecRad() const { return DegreesToRadians(Dec); }
};

}  // namespace kestrava
