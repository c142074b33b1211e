#include "horizon/date_time_boxes.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "common/number_text.h"

namespace kestrava {

namespace {

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2100;
constexpr int kStepMinutes = 30;

// A fraction typed into a field is cut to its whole part here, so that the box
// (written with whole two-digit fields) and the drawn sky show the same instant.
// The fields are at most four characters long, so the value fits an int.
int FieldAt(std::string_view text, size_t start, size_t width) {
  return static_cast<int>(std::floor(ReadNumber(text.substr(start, width))));
}

// The fixed positions are read from the box with ten blanks added, so a short
// box gives empty fields rather than none.
std::string Padded(const std::string& box) {
  return box + std::string(10, ' ');
}

void ReadClockFields(const std::string& timeBox, ClockFields& clock) {
  const std::string text = Padded(timeBox);
  clock.CurHour = FieldAt(text, 0, 2);
  clock.CurMinute = FieldAt(text, 3, 2);
  clock.CurSecond = FieldAt(text, 6, 2);
}

void WriteBoxes(DateTimeBoxes boxes, TimeBase& time, ClockFields& clock) {
  WriteDateBox(time, boxes.Date);
  WriteTimeBox(clock, time, boxes.Time);
}

bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}  // namespace

void ReadDateTimeBoxes(DateTimeBoxes boxes, TimeBase& time, ClockFields& clock) {
  const std::string date = Padded(boxes.Date);
  time.CurYear = FieldAt(date, 0, 4);
  time.CurMonth = FieldAt(date, 5, 2);
  time.CurDay = FieldAt(date, 8, 2);
  ReadClockFields(boxes.Time, clock);
  WriteBoxes(boxes, time, clock);
}

void WriteDateBox(TimeBase& time, std::string& dateBox) {
  time.CurYear = std::clamp(time.CurYear, kFirstYear, kLastYear);
  time.CurMonth = std::clamp(time.CurMonth, 1, 12);
  // A day past the end of a short month runs on into the next month.
  time.CurDay = std::clamp(time.CurDay, 1, 31);
  dateBox = std::to_string(time.CurYear) + "-" + TwoDigitField(time.CurMonth) + "-" +
            TwoDigitField(time.CurDay);
}

void WriteTimeBox(ClockFields& clock, TimeBase& time, std::string& timeBox) {
  // From the fields as read, so 25:75:99 lies beyond the end of the day.
  time.CurDayFraction = (clock.CurHour + clock.CurMinute / 60.0 + clock.CurSecond / 3600.0) / 24;
  clock.CurHour = std::clamp(clock.CurHour, 0, 24);
  clock.CurMinute = std::clamp(clock.CurMinute, 0, 60);
  clock.CurSecond = std::clamp(clock.CurSecond, 0, 60);
  timeBox = TwoDigitField(clock.CurHour) + ":" + TwoDigitField(clock.CurMinute) + ":" +
            TwoDigitField(clock.CurSecond);
}

int DaysInMonth(int year, int month) {
  static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month == 2 && IsLeapYear(year)) return 29;
  return kDays[std::clamp(month, 1, 12) - 1];
}

void StepForward(DateTimeBoxes boxes, TimeBase& time, ClockFields& clock) {
  ReadDateTimeBoxes(boxes, time, clock);
  ReadClockFields(boxes.Time, clock);
  clock.CurMinute += kStepMinutes;
  if (clock.CurMinute > 59) {
    clock.CurMinute -= 60;
    ++clock.CurHour;
  }
  if (clock.CurHour > 23) {
    clock.CurHour = 0;
    ++time.CurDay;
  }
  if (time.CurDay > DaysInMonth(time.CurYear, time.CurMonth)) {
    time.CurDay = 1;
    ++time.CurMonth;
  }
  if (time.CurMonth > 12) {
    time.CurMonth = 1;
    ++time.CurYear;
  }
  WriteBoxes(boxes, time, clock);
}

void StepBack(DateTimeBoxes boxes, TimeBase& time, ClockFields& clock) {
  ReadDateTimeBoxes(boxes, time, clock);
  ReadClockFields(boxes.Time, clock);
  clock.CurMinute -= kStepMinutes;
  if (clock.CurMinute < 0) {
    clock.CurMinute += 60;
    --clock.CurHour;
  }
  if (clock.CurHour < 0) {
    clock.CurHour = 23;
    --time.CurDay;
  }
  if (time.CurDay < 1) {
    // January borrows from December, which has 31 days in every year.
    time.CurDay = time.CurMonth > 1 ? DaysInMonth(time.CurYear, time.CurMonth - 1) : 31;
    --time.CurMonth;
  }
  if (time.CurMonth < 1) {
    time.CurMonth = 12;
    --time.CurYear;
  }
  WriteBoxes(boxes, time, clock);
}

}  // namespace kestrava
