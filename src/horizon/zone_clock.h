#pragma once

#include <string>

namespace kestrava {

// A reading of the clock the user sees, as the date and time boxes write it.
struct ZoneClock {
  int Year = 1900;
  int Month = 1;
  int Day = 1;
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
};

// The date box text "yyyy-mm-dd" and the time box text "hh:mm:ss" (24-hour
// clock) of a reading.
std::string DateBoxText(const ZoneClock& clock);
std::string TimeBoxText(const ZoneClock& clock);

}  // namespace kestrava
