#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "astro/clock_zone.h"

namespace kestrava {

// A date and time on the clock the user sees.
struct LocalClockDate {
  int Year = 0;
  int Month = 0;  // 1..12
  int Day = 0;    // 1..31, a day that exists in that month
};
struct LocalClockTime {
  int Hour = 0;    // 0..23
  int Minute = 0;  // 0..59
  int Second = 0;  // 0..59
};

// A date in any form of ReadTypedDate ("2026-12-21", "21.12.2026",
// "12/21/2026") naming a day of the Gregorian calendar; nothing for
// "2001-02-30", "2001-13-01" or "abc".
std::optional<LocalClockDate> ReadDateText(std::string_view text);

// A time in any form of ReadTypedTime ("21:30:15", "9:30") from 00:00:00 to
// 23:59:59.
std::optional<LocalClockTime> ReadTimeText(std::string_view text);

// The instant now on the zone's clock.
LocalClockDate LocalDateAt(const ClockZone& zone, std::chrono::system_clock::time_point now);
LocalClockTime LocalTimeAt(const ClockZone& zone, std::chrono::system_clock::time_point now);

// "2026-01-15 22:00:00".
std::string ReadingText(LocalSeconds reading);

// The reading of the clock that a date and time name.
LocalSeconds ReadingOf(const LocalClockDate& date, const LocalClockTime& time);

// (hours + minutes/60 + seconds/3600) / 24.
double DayFraction(const LocalClockTime& time);

}  // namespace kestrava
