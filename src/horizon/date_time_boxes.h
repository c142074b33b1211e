#pragma once

#include <string>

#include "astro/time_base.h"

namespace kestrava {

// The clock fields of the displayed instant as last read from the time box,
// local time of the zone UT + 9 h. They may lie outside their ranges between
// reading and the clamps of WriteTimeBox.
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

// Reads year (characters 1-4), month (6-7) and day (9-10) of the date box into
// time.CurYear/CurMonth/CurDay and hour (1-2), minute (4-5) and second (7-8)
// of the time box into clock, then runs WriteDateBox and WriteTimeBox. A
// field without digits reads 0; a short box reads 0 for the missing fields.
void ReadDateTimeBoxes(DateTimeBoxes boxes, TimeBase& time, ClockFields& clock);

// Clamps the year into 1900..2100, the month into 1..12 and the day into 1..31
// (the same bound for every month) and writes the date box.
void WriteDateBox(TimeBase& time, std::string& dateBox);

// Sets time.CurDayFraction from the clock fields as they stand, then clamps
// the hour into 0..24 and minute and second into 0..60 and writes the box.
void WriteTimeBox(ClockFields& clock, TimeBase& time, std::string& timeBox);

// Days in a month of the Gregorian calendar, February 29 in leap years.
int DaysInMonth(int year, int month);

// "+30 min" and "-30 min": read the boxes, move the instant by half an hour
// with one carry each in the order minute, hour, day, month, year (the day at
// the month's true length), and rewrite both boxes through the clamps. The
// seconds ride along unchanged.
void StepForward(DateTimeBoxes boxes, TimeBase& time, ClockFields& clock);
void StepBack(DateTimeBoxes boxes, TimeBase& time, ClockFields& clock);

}  // namespace kestrava
