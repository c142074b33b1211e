#pragma once

#include <string>

#include "astro/time_base.h"
#include "common/messages.h"

namespace kestrava {

// The clock fields of the displayed instant as the time box shows them, local
// time of the zone UT + 9 h: 0..23, 0..59, 0..59 after reading the boxes.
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

// The years the boxes hold: the displayed instant lies from 1900-01-01
// 00:00:00 to 2100-12-31 23:59:59.
inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2100;

// Reads the date box in any form of ReadTypedDate and the time box in any
// form of ReadTypedTime. The year is clamped into 1900..2100, the month into
// 1..12 and the day into 1..31; then a day past the month's end runs on into
// the next month and a time past the day's end (25:61:99) into the next day,
// once, and an instant beyond the range is held at its end. Sets time's date
// and day fraction and clock to that instant and writes both boxes in normal
// form, so the boxes show the instant the sky is drawn for. A box that no
// form reads is refused with a message naming it and keeps the instant read
// before (time and clock as they stand).
void ReadDateTimeBoxes(DateTimeBoxes boxes, TimeBase& time, ClockFields& clock,
                       MessageSink& messages);

// Days in a month of the Gregorian calendar, February 29 in leap years.
int DaysInMonth(int year, int month);

// "+30 min" and "-30 min": read the boxes as ReadDateTimeBoxes does, move the
// instant by half an hour and rewrite both boxes; the seconds ride along. A
// step that would leave the range stops at its end and says so.
void StepForward(DateTimeBoxes boxes, TimeBase& time, ClockFields& clock, MessageSink& messages);
void StepBack(DateTimeBoxes boxes, TimeBase& time, ClockFields& clock, MessageSink& messages);

}  // namespace kestrava
