#pragma once

#include <chrono>
#include <string>

#include "astro/clock_zone.h"
#include "astro/time_base.h"
#include "common/messages.h"

namespace kestrava {

// The clock fields of the displayed instant as the time box shows them, on
// the zone's clock: 0..23, 0..59, 0..59 after reading the boxes.
struct ClockFields {
  int CurHour = 0;
  int CurMinute = 0;
  int CurSecond = 0;
};

// The date box ("yyyy-mm-dd") and the time box ("hh:mm:ss", 24-hour clock),
// the only store of the displayed instant between redraws.
struct DateTimeBoxes {
  std::string& Date;
  std::string& Time;
};

// The instant the boxes show and the zone's offset then, kept between
// readings: in a repeated hour the same reading names two instants, and the
// boxes keep the one shown until the user types another time.
struct ShownInstant {
  UtcSeconds Utc{};
  std::chrono::seconds FromUtc{0};
  bool Known = false;  // false until the boxes have been read once
};

// What a reading of the boxes fills: the zone read through, the time base
// (the clock's date and day fraction), the clock fields and the instant.
struct BoxClock {
  const ClockZone& Zone;
  TimeBase& Time;
  ClockFields& Clock;
  ShownInstant& Shown;
};

// The years the boxes hold: the displayed instant lies from 1900-01-01
// 00:00:00 to 2100-12-31 23:59:59.
inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2100;

// Reads the date box in any form of ReadTypedDate and the time box in any
// form of ReadTypedTime. The year is clamped into 1900..2100, the month into
// 1..12 and the day into 1..31; then a day past the month's end runs on into
// the next month and a time past the day's end (25:61:99) into the next day,
// once, and an instant beyond the range is held at its end. The reading is
// one of the zone's clock: a reading the clock skips (the hour of a change to
// summer time) moves forward by the gap, with a message; a repeated reading
// takes its first occurrence, or the instant shown when the boxes still show
// it. Sets the clock's date, day fraction and fields and the shown instant and
// writes both boxes in normal form, so the boxes show the instant the sky is
// drawn for. A box that no form reads is refused with a message naming it and
// keeps the instant read before (time and clock as they stand).
void ReadDateTimeBoxes(DateTimeBoxes boxes, BoxClock clock, MessageSink& messages);

// Writes the boxes and the clock for an instant on the zone's clock, as at a
// first start or when the zone changes.
void ShowInstantInBoxes(UtcSeconds instant, DateTimeBoxes boxes, BoxClock clock);

// Days in a month of the Gregorian calendar, February 29 in leap years.
int DaysInMonth(int year, int month);

// "+30 min" and "-30 min": read the boxes as ReadDateTimeBoxes does, move the
// instant by half an hour of real time and rewrite both boxes; the seconds
// ride along, and across a change of the clock the boxes move by the half
// hour and the change. A step that would leave the range stops at its end
// and says so.
void StepForward(DateTimeBoxes boxes, BoxClock clock, MessageSink& messages);
void StepBack(DateTimeBoxes boxes, BoxClock clock, MessageSink& messages);

}  // namespace kestrava
