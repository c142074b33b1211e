#include "horizon/date_time_boxes.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "common/date_time_text.h"
#include "common/number_text.h"

namespace kestrava {

namespace {

namespace chrono = std::chrono;

constexpr long long kSecondsPerDay = 86400;
constexpr long long kStepSeconds = 30 * 60;

// Seconds of the box clock from 1900-01-01 00:00:00; fields beyond their
// month or day carry over.
long long SecondsFromFirst(int year, int month, int day, long long secondOfDay) {
  const chrono::sys_days first = chrono::year(kFirstYear) / 1 / 1;
  const chrono::sys_days monthStart =
      chrono::year(year) / chrono::month(static_cast<unsigned>(month)) / 1;
  return ((monthStart - first).count() + day - 1) * kSecondsPerDay + secondOfDay;
}

const long long kLastSecond = SecondsFromFirst(kLastYear, 12, 31, kSecondsPerDay - 1);

std::string DateText(int year, int month, int day) {
  return std::to_string(year) + "-" + TwoDigitField(month) + "-" + TwoDigitField(day);
}

std::string TimeText(int hour, int minute, int second) {
  return TwoDigitField(hour) + ":" + TwoDigitField(minute) + ":" + TwoDigitField(second);
}

// The instant in the boxes, or the one read before for a box no form reads.
long long TypedSeconds(DateTimeBoxes boxes, const TimeBase& time, const ClockFields& clock,
                       MessageSink& messages) {
  TypedDate date{time.CurYear, time.CurMonth, time.CurDay};
  if (const auto typed = ReadTypedDate(boxes.Date)) {
    date = *typed;
  } else {
    messages.Report("Date box: \"" + boxes.Date +
                    "\" is not a date such as 2026-12-21, 21.12.2026 or 12/21/2026 (month/day/"
                    "year); the date " +
                    DateText(time.CurYear, time.CurMonth, time.CurDay) + " is kept");
  }
  TypedTime clockTime{clock.CurHour, clock.CurMinute, clock.CurSecond};
  if (const auto typed = ReadTypedTime(boxes.Time)) {
    clockTime = *typed;
  } else {
    messages.Report("Time box: \"" + boxes.Time +
                    "\" is not a time such as 21:30 or 21:30:15; the time " +
                    TimeText(clock.CurHour, clock.CurMinute, clock.CurSecond) + " is kept");
  }
  const long long secondOfDay =
      clockTime.Hour * 3600LL + clockTime.Minute * 60LL + clockTime.Second;
  return SecondsFromFirst(std::clamp(date.Year, kFirstYear, kLastYear),
                          std::clamp(date.Month, 1, 12), std::clamp(date.Day, 1, 31), secondOfDay);
}

// Puts the instant into the time base, the clock fields and both boxes.
void ShowInstant(long long seconds, DateTimeBoxes boxes, TimeBase& time, ClockFields& clock) {
  const long long days = seconds / kSecondsPerDay;
  const long long secondOfDay = seconds % kSecondsPerDay;
  const chrono::year_month_day date{chrono::sys_days(chrono::year(kFirstYear) / 1 / 1) +
                                    chrono::days(days)};
  time.CurYear = static_cast<int>(date.year());
  time.CurMonth = static_cast<int>(static_cast<unsigned>(date.month()));
  time.CurDay = static_cast<int>(static_cast<unsigned>(date.day()));
  time.CurDayFraction = static_cast<double>(secondOfDay) / kSecondsPerDay;
  clock.CurHour = static_cast<int>(secondOfDay / 3600);
  clock.CurMinute = static_cast<int>(secondOfDay / 60 % 60);
  clock.CurSecond = static_cast<int>(secondOfDay % 60);
  boxes.Date = DateText(time.CurYear, time.CurMonth, time.CurDay);
  boxes.Time = TimeText(clock.CurHour, clock.CurMinute, clock.CurSecond);
}

// Reads, normalises and shows the boxes' instant; returns it.
long long ReadInstant(DateTimeBoxes boxes, TimeBase& time, ClockFields& clock,
                      MessageSink& messages) {
  const long long seconds =
      std::clamp(TypedSeconds(boxes, time, clock, messages), 0LL, kLastSecond);
  ShowInstant(seconds, boxes, time, clock);
  return seconds;
}

void Step(long long change, const char* button, DateTimeBoxes boxes, TimeBase& time,
          ClockFields& clock, MessageSink& messages) {
  const long long stepped = ReadInstant(boxes, time, clock, messages) + change;
  if (stepped < 0 || stepped > kLastSecond) {
    ShowInstant(stepped < 0 ? 0 : kLastSecond, boxes, time, clock);
    messages.Report(std::string(button) + ": the boxes reach from " + DateText(kFirstYear, 1, 1) +
                    " 00:00:00 to " + DateText(kLastYear, 12, 31) +
                    " 23:59:59; the step stops at " + boxes.Date + " " + boxes.Time);
    return;
  }
  ShowInstant(stepped, boxes, time, clock);
}

}  // namespace

void ReadDateTimeBoxes(DateTimeBoxes boxes, TimeBase& time, ClockFields& clock,
                       MessageSink& messages) {
  ReadInstant(boxes, time, clock, messages);
}

int DaysInMonth(int year, int month) {
  const chrono::year_month_day_last last{
      chrono::year(year) / chrono::month(static_cast<unsigned>(std::clamp(month, 1, 12))) /
      chrono::last};
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

void StepForward(DateTimeBoxes boxes, TimeBase& time, ClockFields& clock, MessageSink& messages) {
  Step(kStepSeconds, "+30 min", boxes, time, clock, messages);
}

void StepBack(DateTimeBoxes boxes, TimeBase& time, ClockFields& clock, MessageSink& messages) {
  Step(-kStepSeconds, "-30 min", boxes, time, clock, messages);
}

}  // namespace kestrava
