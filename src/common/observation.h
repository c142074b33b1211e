#pragma once

#include <chrono>
#include <string>

namespace kestrava {

// The classic clock, 9 hours ahead of Universal Time all year: the setting
// "UTC+09:00", and the clock of the time base's published examples.
inline constexpr std::chrono::hours kZoneAheadOfUt{9};
inline constexpr double kZoneOffsetDays = kZoneAheadOfUt.count() / 24.0;

// Modified Julian Date of 1970-01-01 0h UT, where the computer's clock
// counts from.
inline constexpr double kMjdOfUnixEpoch = 40587;

// One instant of observation: Universal Time as a Modified Julian Date, and
// the offset of the clock it was read from, so that it can be shown again on
// that clock.
struct Instant {
  double Mjd = 0;             // days, UT
  double ZoneOffsetDays = 0;  // the reading clock ran this far ahead of UT
};

// The instant a computer's clock reads, as on a clock of UT.
inline Instant UtInstantOf(std::chrono::system_clock::time_point reading) {
  return {
      kMjdOfUnixEpoch + std::chrono::duration<double>(reading.time_since_epoch()).count() / 86400,
      0};
}

// Where the sky is seen from: the one record of the observer, from the
// settings files to every view, command and device.
struct Observer {
  double Longitude = 0;        // degrees, east positive
  double Latitude = 0;         // degrees, north positive, geodetic (WGS84)
  double ElevationMetres = 0;  // above sea level, taken as above the ellipsoid
  // How far the horizon the place sees lies below the level, degrees: 0 for
  // the standard horizon, more for an observer above the surroundings.
  double HorizonDipDeg = 0;
  std::string Name{};  // the city or site; empty: an unnamed place
  std::string Zone{};  // the clock's zone: IANA id, "UTC+09:00"; empty: the computer's own
};

}  // namespace kestrava
