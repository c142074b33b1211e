#pragma once

#include <string_view>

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

inline constexpr std::string_view kEphemerisBodyNames[kEphemerisBodyCount] = {
    "Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune", "Pluto", "Moon"};

// How far each body strays over 1900-2100, indexed by EphemerisBody: its
// least and greatest distance from the Sun (the Moon's from the Earth) with a
// percent or more to spare, and its least from the Earth (the Earth's is the
// Sun's), au.
struct EphemerisBodyReach {
  double NearestAu;
  double FarthestAu;
  double NearestToEarthAu;
};
inline constexpr EphemerisBodyReach kEphemerisBodyReach[kEphemerisBodyCount] = {
    {0.30, 0.48, 0.55},          {0.71, 0.74, 0.26}, {0.97, 1.03, 0.98},
    {1.36, 1.7, 0.37},           {4.9, 5.5, 3.9},    {8.9, 10.2, 8.0},
    {18.1, 20.3, 17.2},          {29.5, 30.6, 28.7}, {29.3, 49.5, 28.6},
    {0.00235, 0.00275, 0.00238},
};

// TT Julian Date of J2000.0 and the length of the Julian year and century.
inline constexpr double kJ2000Jd = 2451545.0;
inline constexpr double kDaysPerJulianCentury = 36525.0;
inline constexpr double kKmPerAu = 149597870.7;

}  // namespace kestrava
