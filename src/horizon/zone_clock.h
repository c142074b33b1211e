#pragma once

#include <chrono>
#include <string>

namespace kestrava {

// A reading of the clock the user sees: local standard time of the fixed zone
// 9 hours ahead of Universal Time, whatever the computer's own zone.
struct ZoneClock {
  int Year = 1900;
  int Month = 1;
  int Day = 1;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
};

// The zone's clock at an instant given in UTC (Gregorian calendar, seconds cut).
ZoneClock ZoneClockAt(std::chrono::system_clock::time_point utc);

// The date box text "yyyy-mm-dd" and the time box text "hh:mm:ss" (24-hour
// clock) of a reading.
std::string DateBoxText(const ZoneClock& clock);
std::string TimeBoxText(const ZoneClock& clock);

}  // namespace kestrava
