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
};

}  // namespace kestrava
