#pragma once

#include "astro/ephemeris.h"
#include "astro/sky_vector.h"

namespace kestrava {

// Everything about one instant that every apparent place needs, computed once
// per redraw: time scales, the Earth's motion and orientation.
struct ApparentFrame {
  double UtcMjd = 0;         // the instant, Modified Julian Date, UTC (= UT1 here)
  double DeltaTSeconds = 0;  // TT - UT1, seconds (delta_t.h)
  double TtJd = 0;           // TT Julian Date, one number (good to about 40 us)
  // Bias, precession and nutation (IAU 2000B): ICRS axes to the true equator
  // and equinox of date.
  Matrix3 IcrsToOfDate{};
  double TrueObliquityRad = 0;  // of date, to turn of-date places into ecliptic ones
  // The Earth's heliocentric place (ICRS, au), for the bodies' light time.
  Vector3 EarthHeliocentricAu{};
  // Earth's barycentric velocity over the speed of light (ICRS axes) and
  // sqrt(1 - v^2), for the annual aberration: its heliocentric velocity plus
  // the Sun's reflex on the planets' pull.
  Vector3 EarthVelocityOverC{};
  double InverseLorentz = 1;
  // From the Sun to the Earth: unit vector (ICRS) and distance in au, for the
  // Sun's light deflection of star places.
  Vector3 SunToEarthUnit{};
  double SunToEarthAu = 1;
  // Greenwich apparent sidereal time, radians in [0, 2*pi) (IAU 2000B).
  double ApparentSiderealRad = 0;
};

// The frame of the instant utcMjd (Modified Julian Date, UTC), the Earth's
// motion from the ephemeris. UT1 is taken as UTC (within 0.9 s) and
// TT = UT1 + DeltaTSeconds(year).
ApparentFrame MakeApparentFrame(double utcMjd, const Ephemeris& ephemeris);

}  // namespace kestrava
