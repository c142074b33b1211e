#pragma once

#include <optional>
#include <string_view>

namespace kestrava {

// A date as typed, each field a whole number of its own digits; the caller
// checks or clamps the ranges.
struct TypedDate {
  int Year = 0;
  int Month = 0;
  int Day = 0;
};

// A clock time as typed, each field a whole number of its own digits (up to
// 99); the caller checks or normalises the ranges.
struct TypedTime {
  int Hour = 0;
  int Minute = 0;
  int Second = 0;
};

// Reads a date in one of the forms users type, with blanks around it:
//   ISO "2026-12-21" (month and day with one or two digits),
//   "21.12.2026" (day.month.year, as in much of Europe; a last "." allowed),
//   "12/21/2026" (month/day/year: slashes are read in the US order, the one
//   a user who types slashes most often means; only a first field past 12,
//   as in "21/12/2026", is taken as the day).
// The year has four digits. Returns nothing for any other text.
std::optional<TypedDate> ReadTypedDate(std::string_view text);

// Reads a clock time "h", "h:mm" or "h:mm:ss", each field with one or two
// digits, with blanks around it; a missing field is 0. Returns nothing for
// any other text.
std::optional<TypedTime> ReadTypedTime(std::string_view text);

}  // namespace kestrava
