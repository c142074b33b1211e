#pragma once

#include <cmath>
#include <numbers>

namespace kestrava {

// The one place angles change units: degrees, radians and hours of right
// ascension (or hour angle), and degrees folded into one turn.
inline constexpr double kPi = std::numbers::pi;
inline constexpr double kRadiansPerDegree = kPi / 180;
inline constexpr double kDegreesPerRadian = 180 / kPi;
inline constexpr double kDegreesPerHour = 15;

constexpr double DegreesToRadians(double degrees) {
  return degrees * kRadiansPerDegree;
}
constexpr double RadiansToDegrees(double radians) {
  return radians * kDegreesPerRadian;
}
constexpr double HoursToDegrees(double hours) {
  return hours * kDegreesPerHour;
}
constexpr double DegreesToHours(double degrees) {
  return degrees / kDegreesPerHour;
}

// Degrees of any sign folded into [0, 360).
inline double NormalisedDegrees(double degrees) {
  if (degrees >= 0 && degrees < 360) return degrees;
  // Within a turn either side, as most angles come, without a division.
  double folded = degrees >= -360 && degrees < 720 ? degrees : std::fmod(degrees, 360.0);
  if (folded < 0) folded += 360;
  // Past a turn, or a tiny negative value that the addition rounded up to 360.
  if (folded >= 360) folded -= 360;
  return folded;
}

// Degrees of any sign folded into [-180, 180): the signed difference of two
// directions.
inline double SignedDegrees(double degrees) {
  const double folded = std::remainder(degrees, 360.0);
  return folded >= 180 ? folded - 360 : folded;
}

// The classic method's pi, rounded to ten decimals as its published arithmetic
// has it: its sidereal time, series and transform, the horizon view and the
// Moon's figure give their published values and pixels only with this value.
inline constexpr double kClassicPi = 3.1415926536;
inline constexpr double kClassicDegreesPerRadian = 180 / kClassicPi;

}  // namespace kestrava
