#include "cli/local_clock_text.h"

#include "common/date_time_text.h"
#include "common/observation.h"

namespace kestrava {
namespace {

using std::chrono::system_clock;

system_clock::time_point ZoneClock(system_clock::time_point now) {
  return now + kZoneAheadOfUt;
}

}  // namespace

std::optional<LocalClockDate> ReadDateText(std::string_view text) {
  const std::optional<TypedDate> typed = ReadTypedDate(text);
  if (!typed) return std::nullopt;
  const LocalClockDate date{typed->Year, typed->Month, typed->Day};
  const std::chrono::year_month_day day{std::chrono::year(date.Year),
                                        std::chrono::month(static_cast<unsigned>(date.Month)),
                                        std::chrono::day(static_cast<unsigned>(date.Day))};
  if (!day.ok()) return std::nullopt;
  return date;
}

std::optional<LocalClockTime> ReadTimeText(std::string_view text) {
  const std::optional<TypedTime> typed = ReadTypedTime(text);
  if (!typed) return std::nullopt;
  const LocalClockTime time{typed->Hour, typed->Minute, typed->Second};
  if (time.Hour > 23 || time.Minute > 59 || time.Second > 59) return std::nullopt;
  return time;
}

LocalClockDate LocalDateAt(system_clock::time_point now) {
  const std::chrono::year_month_day day{std::chrono::floor<std::chrono::days>(ZoneClock(now))};
  return {static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
          static_cast<int>(static_cast<unsigned>(day.day()))};
}

LocalClockTime LocalTimeAt(system_clock::time_point now) {
  const system_clock::time_point zone = ZoneClock(now);
  const std::chrono::hh_mm_ss clock{
      std::chrono::floor<std::chrono::seconds>(zone - std::chrono::floor<std::chrono::days>(zone))};
  return {static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
          static_cast<int>(clock.seconds().count())};
}

double DayFraction(const LocalClockTime& time) {
  return (time.Hour + time.Minute / 60.0 + time.Second / 3600.0) / 24;
}

}  // namespace kestrava
