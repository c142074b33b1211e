/*
 * Writes an instant given in MJD as text on a clock that runs a fixed offset from UT. ReadingOf
 * does the rounding and the calendar arithmetic for every format. The public functions differ in
 * the rounding step they ask for and the fields they print.
 */
#include "observing/clock_text.h"

#include <cmath>
#include <cstdio>

namespace kestrava {

namespace {

struct ClockReading {
  int Year, Month, Day, Hour, Minute, Second;
};

// The clock reading rounded to a multiple of stepSeconds.
ClockReading ReadingOf(double mjdUt, double offsetDays, int stepSeconds) {
  const double local = mjdUt + offsetDays;
  const double day = std::floor(local);
  // Rounding can reach 86400, which the next two lines carry into the date: at a step of 60,
  // 23:59:40 becomes 1440 minutes, so 00:00 of the next day.
  long seconds = std::lround((local - day) * 86400 / stepSeconds) * stepSeconds;
  const long days = static_cast<long>(day) + seconds / 86400;
  seconds %= 86400;
  // Days from MJD 0 to a civil date (the proleptic Gregorian calendar).
  const long z = days + 678881;  // days since 0000-03-01
  const long era = (z >= 0 ? z : z - 146096) / 146097;
  const long doe = z - era * 146097;
  // Years here begin in March, which puts the leap day last. MJD 0 gives doe 94493, yoe 258, doy
  // 261 and mp 8, so 17 November 1858.
  const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const long mp = (5 * doy + 2) / 153;
  const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const int y = static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0));
  return {y,
          m,
          d,
          static_cast<int>(seconds / 3600),
          static_cast<int>(seconds / 60 % 60),
          static_cast<int>(seconds % 60)};
}

}  // namespace

std::string IsoClockText(double mjdUt, double offsetDays) {
  const ClockReading r = ReadingOf(mjdUt, offsetDays, 1);
  const long offsetMinutes = std::lround(offsetDays * 1440);
  // The sign is printed apart from the size, so an offset of -30 minutes reads -00:30 and keeps
  // its minus.
  const long a = std::labs(offsetMinutes);
  char text[80];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d%c%02ld:%02ld", r.Year, r.Month,
                r.Day, r.Hour, r.Minute, r.Second, offsetMinutes < 0 ? '-' : '+', a / 60, a % 60);
  return text;
}

std::string ClockTimeText(double mjdUt, double offsetDays) {
  const ClockReading r = ReadingOf(mjdUt, offsetDays, 60);
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", r.Hour, r.Minute);
  return text;
}

std::string ClockDateTimeText(double mjdUt, double offsetDays) {
  const ClockReading r = ReadingOf(mjdUt, offsetDays, 60);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", r.Year, r.Month, r.Day, r.Hour,
                r.Minute);
  return text;
}

std::string ClockTextFromToday(double mjdUt, double offsetDays, double todayMjdUt) {
  // Both instants are rounded as the text will be, so an event at 23:59:40 today counts as
  // tomorrow's and shows its date with 00:00.
  const ClockReading event = ReadingOf(mjdUt, offsetDays, 60);
  const ClockReading today = ReadingOf(todayMjdUt, offsetDays, 60);
  const bool sameDate =
      event.Year == today.Year && event.Month == today.Month && event.Day == today.Day;
  return sameDate ? ClockTimeText(mjdUt, offsetDays) : ClockDateTimeText(mjdUt, offsetDays);
}

}  // namespace kestrava
