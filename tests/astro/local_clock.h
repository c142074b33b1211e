#pragma once

#include "astro/time_base.h"

namespace kestrava {

// The time base of a local clock reading, the hours counted from midnight.
inline TimeBase LocalClock(int year, int month, int day, double hours) {
  TimeBase t;
  t.CurYear = year;
  t.CurMonth = month;
  t.CurDay = day;
  t.CurDayFraction = hours / 24;
  return t;
}

inline TimeBase LocalClock(int year, int month, int day, int hour, int minute, int second) {
  return LocalClock(year, month, day, hour + minute / 60.0 + second / 3600.0);
}

}  // namespace kestrava
