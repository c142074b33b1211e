/*
 * Keeps the date and time boxes, the clock fields, the time base and the shown instant in
 * agreement. Typed text becomes a count of local seconds from 1900, is limited to the range of the
 * boxes and resolved to a UTC instant in the zone; ShowReading then writes that instant's reading
 * back everywhere. A step reads the boxes the same way first, so it starts from what is typed.
 */
#include "horizon/date_time_boxes.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "common/date_time_text.h"
#include "common/number_text.h"

namespace kestrava {

namespace {

namespace chrono = std::chrono;

// The length of a day on the box clock, even on days when the zone's clock changes; the zone comes
// in when a reading is resolved.
constexpr long long kSecondsPerDay = 86400;

// Seconds of the box clock from 1900-01-01 00:00:00; fields beyond their
// month or day carry over.
long long SecondsFromFirst(int year, int month, int day, long long secondOfDay) {
  const chrono::sys_days first = chrono::year(kFirstYear) / 1 / 1;
  const chrono::sys_days monthStart =
      chrono::year(year) / chrono::month(static_cast<unsigned>(month)) / 1;
  // The day is added to the start of the month unchecked, so 31 February 2026 becomes 1 February
  // plus 30 days, 3 March. The month itself must be 1 to 12.
  return ((monthStart - first).count() + day - 1) * kSecondsPerDay + secondOfDay;
}

// 23:59:59 on the last day the boxes reach; both the reading and the step limit their count to it.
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
  // Starts from the values read before, so a box that cannot be read keeps them. The boxes are
  // judged separately: a bad date does not discard a good time.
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
  // 21:30:15 gives 75600 + 1800 + 15 = 77415.
  const long long secondOfDay =
      clockTime.Hour * 3600LL + clockTime.Minute * 60LL + clockTime.Second;
  // A month of 13 would become 12 and a day of 0 would become 1. Day 31 is let through for a short
  // month and carries over.
  return SecondsFromFirst(std::clamp(date.Year, kFirstYear, kLastYear),
                          std::clamp(date.Month, 1, 12), std::clamp(date.Day, 1, 31), secondOfDay);
}

// The reading of the clock at a count of seconds from 1900-01-01 00:00:00.
LocalSeconds ReadingAt(long long seconds) {
  return chrono::local_days(chrono::year(kFirstYear) / 1 / 1) + chrono::seconds(seconds);
}

// The inverse of ReadingAt: the count for ReadingAt(n) is n again.
long long SecondsOfReading(LocalSeconds reading) {
  return (reading - ReadingAt(0)).count();
}

// Puts the clock's reading of an instant into the time base, the clock
// fields, the shown instant and both boxes.
void ShowReading(const ClockReading& reading, DateTimeBoxes boxes, BoxClock clock) {
  const long long seconds = SecondsOfReading(reading.Local);
  // Division truncates towards zero, so the split into day and time of day needs a count that is
  // not negative.
  const long long days = seconds / kSecondsPerDay;
  const long long secondOfDay = seconds % kSecondsPerDay;
  const chrono::year_month_day date{chrono::sys_days(chrono::year(kFirstYear) / 1 / 1) +
                                    chrono::days(days)};
  TimeBase& time = clock.Time;
  time.CurYear = static_cast<int>(date.year());
  time.CurMonth = static_cast<int>(static_cast<unsigned>(date.month()));
  time.CurDay = static_cast<int>(static_cast<unsigned>(date.day()));
  // The fraction is of the local day: 18:00 gives 64800 / 86400 = 0.75.
  time.CurDayFraction = static_cast<double>(secondOfDay) / kSecondsPerDay;
  clock.Clock.CurHour = static_cast<int>(secondOfDay / 3600);
  clock.Clock.CurMinute = static_cast<int>(secondOfDay / 60 % 60);
  clock.Clock.CurSecond = static_cast<int>(secondOfDay % 60);
  // The offset is stored with the instant so that InstantOfReading can work out which reading the
  // boxes were given.
  clock.Shown = {reading.Instant, reading.Offset.FromUtc, true};
  boxes.Date = DateText(time.CurYear, time.CurMonth, time.CurDay);
  boxes.Time = TimeText(clock.Clock.CurHour, clock.Clock.CurMinute, clock.Clock.CurSecond);
}

// The time of day of a count of seconds from 1900-01-01 00:00:00.
std::string TimeOfDayText(long long seconds) {
  const long long secondOfDay = seconds % kSecondsPerDay;
  return TimeText(static_cast<int>(secondOfDay / 3600), static_cast<int>(secondOfDay / 60 % 60),
                  static_cast<int>(secondOfDay % 60));
}

// "1 hour", "30 minutes", "1 hour 30 minutes".
std::string SpanText(chrono::seconds span) {
  // Counts whole minutes: 5400 s is 90 and gives "1 hour 30 minutes". Full hours are tested first,
  // so 60 minutes read "1 hour".
  const long long minutes = span.count() / 60;
  const auto part = [](long long n, const char* unit) {
    return std::to_string(n) + " " + unit + (n == 1 ? "" : "s");
  };
  if (minutes % 60 == 0) return part(minutes / 60, "hour");
  if (minutes < 60) return part(minutes, "minute");
  return part(minutes / 60, "hour") + " " + part(minutes % 60, "minute");
}

// The instant of a reading of the boxes' clock; the shown instant stays when
// the boxes still show its reading, so a repeated hour keeps its pass.
UtcSeconds InstantOfReading(long long seconds, BoxClock clock, MessageSink& messages) {
  const LocalSeconds reading = ReadingAt(seconds);
  const ShownInstant& shown = clock.Shown;
  // UTC plus its offset is the shown local reading, compared as a bare count of seconds. A 02:30
  // shown with the offset of the second pass matches here and keeps that instant, where resolving
  // it afresh could pick the other pass.
  if (shown.Known && shown.Utc + shown.FromUtc == chrono::sys_seconds(reading.time_since_epoch())) {
    return shown.Utc;
  }
  const ResolvedReading resolved = ResolveReading(clock.Zone, reading);
  // A skipped reading is the one case reported, because the boxes will then show a different time
  // from the one typed.
  if (resolved.Kind == ReadingKind::Skipped) {
    const ClockReading shownReading = ReadClock(clock.Zone, resolved.Instant);
    messages.Report("Time box: " + TimeOfDayText(seconds) + " does not exist on the clock of " +
                    clock.Zone.Id() + " that day: the clock goes forward " +
                    SpanText(resolved.Shift) + " there; the sky is drawn for " +
                    TimeOfDayText(SecondsOfReading(shownReading.Local)));
  }
  return resolved.Instant;
}

// Reads, normalises and shows the boxes' instant; returns it.
UtcSeconds ReadInstant(DateTimeBoxes boxes, BoxClock clock, MessageSink& messages) {
  const long long seconds =
      std::clamp(TypedSeconds(boxes, clock.Time, clock.Clock, messages), 0LL, kLastSecond);
  const UtcSeconds instant = InstantOfReading(seconds, clock, messages);
  // Written back even when the text was valid, so the boxes take one form and a carried date shows
  // its real day.
  ShowReading(ReadClock(clock.Zone, instant), boxes, clock);
  return instant;
}

void Step(chrono::seconds change, const char* button, DateTimeBoxes boxes, BoxClock clock,
          MessageSink& messages) {
  // ReadInstant has already rewritten the boxes when the step is taken, and its messages come
  // before those of the step.
  const ClockReading stepped = StepClock(clock.Zone, ReadInstant(boxes, clock, messages), change);
  const long long seconds = SecondsOfReading(stepped.Local);
  // The limit is tested on the local reading after the step: a count of -1200 is replaced by 0,
  // the first second of the range.
  if (seconds < 0 || seconds > kLastSecond) {
    const ResolvedReading end =
        ResolveReading(clock.Zone, ReadingAt(seconds < 0 ? 0 : kLastSecond));
    // Must precede the message, which quotes the boxes as they stand at the end of the range.
    ShowReading(ReadClock(clock.Zone, end.Instant), boxes, clock);
    messages.Report(std::string(button) + ": the boxes reach from " + DateText(kFirstYear, 1, 1) +
                    " 00:00:00 to " + DateText(kLastYear, 12, 31) +
                    " 23:59:59; the step stops at " + boxes.Date + " " + boxes.Time);
    return;
  }
  ShowReading(stepped, boxes, clock);
}

}  // namespace

// The returned instant is dropped; callers find it in the clock's shown instant.
void ReadDateTimeBoxes(DateTimeBoxes boxes, BoxClock clock, MessageSink& messages) {
  ReadInstant(boxes, clock, messages);
}

// Reads no text and applies no limit, so the instant should lie in the range of the boxes.
void ShowInstantInBoxes(UtcSeconds instant, DateTimeBoxes boxes, BoxClock clock) {
  ShowReading(ReadClock(clock.Zone, instant), boxes, clock);
}

int DaysInMonth(int year, int month) {
  // The month is clamped because chrono does not correct it. The last day follows the Gregorian
  // leap rule: February has 29 days in 2028 and 28 in 1900.
  const chrono::year_month_day_last last{
      chrono::year(year) / chrono::month(static_cast<unsigned>(std::clamp(month, 1, 12))) /
      chrono::last};
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

void StepForward(DateTimeBoxes boxes, BoxClock clock, MessageSink& messages) {
  // The text is the button's name, used in the message when the step meets the end of the range.
  Step(kClockStep, "+30 min", boxes, clock, messages);
}

void StepBack(DateTimeBoxes boxes, BoxClock clock, MessageSink& messages) {
  Step(-kClockStep, "-30 min", boxes, clock, messages);
}

}  // namespace kestrava
