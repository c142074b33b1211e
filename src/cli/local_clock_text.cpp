#include "cli/local_clock_text.h"

#include <initializer_list>
#include <vector>

#include "common/observation.h"

namespace kestrava {
namespace {

using std::chrono::system_clock;

// How many digits one field of a date or time may have.
struct FieldWidth {
  size_t Min, Max;
};

// Splits text at sep into fields of digits, one for each width, and nothing else.
std::optional<std::vector<int>> DigitFields(std::string_view text, char sep,
                                            std::initializer_list<FieldWidth> widths) {
  std::vector<int> fields;
  for (const FieldWidth& width : widths) {
    const bool last = fields.size() + 1 == widths.size();
    const size_t end = last ? text.size() : text.find(sep);
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view field = text.substr(0, end);
    if (field.size() < width.Min || field.size() > width.Max) return std::nullopt;
    int value = 0;
    for (const char c : field) {
      if (c < '0' || c > '9') return std::nullopt;
      value = value * 10 + (c - '0');
    }
    fields.push_back(value);
    text.remove_prefix(last ? end : end + 1);
  }
  return fields;
}

system_clock::time_point ZoneClock(system_clock::time_point now) {
  return now + kZoneAheadOfUt;
}

}  // namespace

std::optional<LocalClockDate> ReadDateText(std::string_view text) {
  const auto fields = DigitFields(text, '-', {{4, 4}, {1, 2}, {1, 2}});
  if (!fields) return std::nullopt;
  const LocalClockDate date{(*fields)[0], (*fields)[1], (*fields)[2]};
  const std::chrono::year_month_day day{std::chrono::year(date.Year),
                                        std::chrono::month(static_cast<unsigned>(date.Month)),
                                        std::chrono::day(static_cast<unsigned>(date.Day))};
  if (!day.ok()) return std::nullopt;
  return date;
}

std::optional<LocalClockTime> ReadTimeText(std::string_view text) {
  const auto fields = DigitFields(text, ':', {{1, 2}, {1, 2}, {1, 2}});
  if (!fields) return std::nullopt;
  const LocalClockTime time{(*fields)[0], (*fields)[1], (*fields)[2]};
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
