/*
 * Converts between typed text, date and time fields, and readings of a zone's clock. ReadDateText
 * and ReadTimeText check ranges after parsing, so their results can go straight to ReadingOf,
 * which checks nothing itself. LocalDateAt and LocalTimeAt both start from ReadingNow and split
 * the reading at midnight.
 */
#include "cli/local_clock_text.h"

#include "common/date_time_text.h"
#include "common/number_text.h"
#include "common/observation.h"

namespace kestrava {
namespace {

using std::chrono::system_clock;

// Rounds down to the whole second, so the clock never shows a second that has not begun.
LocalSeconds ReadingNow(const ClockZone& zone, system_clock::time_point now) {
  return ReadClock(zone, std::chrono::floor<std::chrono::seconds>(now)).Local;
}

}  // namespace

std::optional<LocalClockDate> ReadDateText(std::string_view text) {
  const std::optional<TypedDate> typed = ReadTypedDate(text);
  if (!typed) return std::nullopt;
  const LocalClockDate date{typed->Year, typed->Month, typed->Day};
  const std::chrono::year_month_day day{std::chrono::year(date.Year),
                                        std::chrono::month(static_cast<unsigned>(date.Month)),
                                        std::chrono::day(static_cast<unsigned>(date.Day))};
  // Refuses days the calendar lacks: 2023-02-29 gives nothing, 2024-02-29 is accepted.
  if (!day.ok()) return std::nullopt;
  return date;
}

std::optional<LocalClockTime> ReadTimeText(std::string_view text) {
  const std::optional<TypedTime> typed = ReadTypedTime(text);
  if (!typed) return std::nullopt;
  const LocalClockTime time{typed->Hour, typed->Minute, typed->Second};
  // Neither 24:00:00 nor a leap second written as 23:59:60 is accepted.
  if (time.Hour > 23 || time.Minute > 59 || time.Second > 59) return std::nullopt;
  return time;
}

LocalClockDate LocalDateAt(const ClockZone& zone, system_clock::time_point now) {
  const std::chrono::year_month_day day{
      std::chrono::floor<std::chrono::days>(ReadingNow(zone, now))};
  return {static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
          static_cast<int>(static_cast<unsigned>(day.day()))};
}

LocalClockTime LocalTimeAt(const ClockZone& zone, system_clock::time_point now) {
  const LocalSeconds reading = ReadingNow(zone, now);
  // Taking away the day's midnight leaves the time of day; floor rounds towards the past, so this
  // is not negative even before 1970.
  const std::chrono::hh_mm_ss clock{reading - std::chrono::floor<std::chrono::days>(reading)};
  return {static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
          static_cast<int>(clock.seconds().count())};
}

std::string ReadingText(LocalSeconds reading) {
  const std::chrono::local_days day = std::chrono::floor<std::chrono::days>(reading);
  const std::chrono::year_month_day date{day};
  const std::chrono::hh_mm_ss<std::chrono::seconds> time{reading - day};
  return std::to_string(static_cast<int>(date.year())) + "-" +
         TwoDigitField(static_cast<int>(static_cast<unsigned>(date.month()))) + "-" +
         TwoDigitField(static_cast<int>(static_cast<unsigned>(date.day()))) + " " +
         TwoDigitField(static_cast<int>(time.hours().count())) + ":" +
         TwoDigitField(static_cast<int>(time.minutes().count())) + ":" +
         TwoDigitField(static_cast<int>(time.seconds().count()));
}

// Expects a date that exists: the conversion to days would carry 30 February on into March without
// complaint.
LocalSeconds ReadingOf(const LocalClockDate& date, const LocalClockTime& time) {
  using namespace std::chrono;
  return local_days{year{date.Year} / month{static_cast<unsigned>(date.Month)} /
                    day{static_cast<unsigned>(date.Day)}} +
         hours{time.Hour} + minutes{time.Minute} + seconds{time.Second};
}

double DayFraction(const LocalClockTime& time) {
  // The divisors 60.0 and 3600.0 keep the integer fields from being divided as whole numbers.
  // 18:30:00 gives 18.5 / 24, about 0.7708; a time that ReadTimeText accepted stays below 1.
  return (time.Hour + time.Minute / 60.0 + time.Second / 3600.0) / 24;
}

}  // namespace kestrava
