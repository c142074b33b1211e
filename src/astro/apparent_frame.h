#pragma once

#include "astro/ephemeris.h"
#include "astro/sky_vector.h"
#include "common/angles.h"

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

// Degrees of sidereal time in a day of UT, the mean rate.
inline constexpr double kSiderealDegPerDay = 360.98564736629;

// The true method's sidereal time about one instant, for the many instants of
// a rise, a set or a night: the frame's apparent sidereal time run on at the
// mean rate. It stays within 15 ms of time of each instant's own frame a day
// either side (30 ms two days on), as far as the equation of the equinoxes
// drifts in 1900-2100.
struct SiderealClock {
  double UtcMjd = 0;
  double ApparentSiderealRad = 0;  // Greenwich, at UtcMjd

  // Greenwich apparent sidereal time at utcMjd, radians, any number of turns.
  double At(double utcMjd) const {
    return ApparentSiderealRad + kSiderealDegPerDay * kRadiansPerDegree * (utcMjd - UtcMjd);
  }
};

inline SiderealClock SiderealClockOf(const ApparentFrame& frame) {
  return {frame.UtcMjd, frame.ApparentSiderealRad};
}

}  // namespace kestrava
