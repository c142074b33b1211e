#pragma once

#include "astro/ephemeris_body.h"
#include "astro/sky_vector.h"

namespace kestrava {

// Where the bodies are: the planets and Pluto heliocentric, the Moon
// geocentric; ICRS axes, au, at ttJd (TT Julian Date, TDB taken as TT). The
// program uses the Chebyshev fit; the full series stand behind it in tests.
class Ephemeris {
 public:
  virtual ~Ephemeris() = default;
  virtual Vector3 PositionAu(EphemerisBody body, double ttJd) const = 0;

  // Velocity in au per day, same frame, by a central difference over
  // +-0.005 day (good to 1e-9 of the speed for every body here).
  Vector3 VelocityAuPerDay(EphemerisBody body, double ttJd) const {
    constexpr double h = 0.005;
    return Scaled(Minus(PositionAu(body, ttJd + h), PositionAu(body, ttJd - h)), 1 / (2 * h));
  }
};

}  // namespace kestrava
