#pragma once

namespace kestrava {

// The bodies the ephemeris holds: the planets and Pluto heliocentric, the Moon
// geocentric; all on the ICRS axes, in au, at an instant of TT (TDB).
enum class EphemerisBody : int {
  Mercury,
  Venus,
  Earth,
  Mars,
  Jupiter,
  Saturn,
  Uranus,
  Neptune,
  Pluto,
  Moon,
};
inline constexpr int kEphemerisBodyCount = 10;

// TT Julian Date of J2000.0 and the length of the Julian year and century.
inline constexpr double kJ2000Jd = 2451545.0;
inline constexpr double kDaysPerJulianCentury = 36525.0;
inline constexpr double kKmPerAu = 149597870.7;

}  // namespace kestrava
