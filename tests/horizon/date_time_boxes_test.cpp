#include "horizon/date_time_boxes.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrava {
namespace {

struct Boxes {
  std::string date, time;
  TimeBase t;
  ClockFields clock;
  DateTimeBoxes Refs() { return {date, time}; }
};

TEST(ReadDateTimeBoxes, FixedPositionsClampsAndNormalForm) {
  struct Case {
    std::string date, time;
    std::string dateOut, timeOut;
    double dayFraction;
  } cases[] = {
      {"2026-01-15", "21:00:00", "2026-01-15", "21:00:00", 21.0 / 24},
      // Month from "7-", day from the blanks after the short text.
      {"2001-7-4", "9:5:1", "2001-07-01", "09:00:00", 9.0 / 24},
      {"", "", "1900-01-01", "00:00:00", 0},
      {"1850-13-00", "12:00:00", "1900-12-01", "12:00:00", 0.5},
      {"2150-02-45", "00:00:00", "2100-02-31", "00:00:00", 0},
      // Beyond the end of the day: the fraction is taken before the clamps.
      {"2001-01-01", "25:75:99", "2001-01-01", "24:60:60", (25 + 75 / 60.0 + 99 / 3600.0) / 24},
      {"2001-01-01", "-5:00:00", "2001-01-01", "00:00:00", -5.0 / 24},
      // A fraction typed into a field keeps its whole part in box and sky alike.
      {"2001-01-01", ".9:30:00", "2001-01-01", "00:30:00", 0.5 / 24},
      {"2001-06-.5", "12:00:00", "2001-06-01", "12:00:00", 0.5},
      {" 2 0 0 1 - 0 6 - 0 2", "ab:cd:ef", "1900-01-01", "00:00:00", 0},
  };
  for (const Case& c : cases) {
    Boxes b{c.date, c.time, {}, {}};
    ReadDateTimeBoxes(b.Refs(), b.t, b.clock);
    EXPECT_EQ(b.date, c.dateOut) << c.date;
    EXPECT_EQ(b.time, c.timeOut) << c.time;
    EXPECT_NEAR(b.t.CurDayFraction, c.dayFraction, 1e-12) << c.time;
  }
}

TEST(ReadDateTimeBoxes, HandsTheClampedDateToTheTimeBase) {
  Boxes b{"2150-13-45", "24:10:00", {}, {}};
  ReadDateTimeBoxes(b.Refs(), b.t, b.clock);
  EXPECT_EQ(b.t.CurYear, 2100);
  EXPECT_EQ(b.t.CurMonth, 12);
  EXPECT_EQ(b.t.CurDay, 31);
  EXPECT_EQ(b.clock.CurHour, 24);
  EXPECT_EQ(b.clock.CurMinute, 10);
}

TEST(DaysInMonth, GregorianLengths) {
  struct Case {
    int year, month, days;
  } cases[] = {
      {2001, 1, 31}, {2001, 2, 28}, {2004, 2, 29}, {2000, 2, 29},
      {1900, 2, 28}, {2100, 2, 28}, {2001, 4, 30}, {2001, 12, 31},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DaysInMonth(c.year, c.month), c.days) << c.year << "-" << c.month;
  }
}

TEST(StepByHalfHours, CarriesInOrderWithTrueMonthLengthsAndClamps) {
  enum Direction { kBack, kForward };
  struct Case {
    std::string date, time;
    Direction direction;
    std::string dateOut, timeOut;
  } cases[] = {
      {"1998-12-31", "23:45:10", kForward, "1999-01-01", "00:15:10"},
      {"1999-01-01", "00:15:10", kBack, "1998-12-31", "23:45:10"},
      // 2101 and 1899 come back through the year clamp.
      {"2100-12-31", "23:45:00", kForward, "2100-01-01", "00:15:00"},
      {"1900-01-01", "00:10:00", kBack, "1900-12-31", "23:40:00"},
      {"2001-05-10", "12:30:00", kForward, "2001-05-10", "13:00:00"},
      {"2001-05-10", "12:29:00", kForward, "2001-05-10", "12:59:00"},
      {"2001-05-10", "24:10:00", kForward, "2001-05-11", "00:40:00"},
      {"2001-03-01", "00:10:00", kBack, "2001-02-28", "23:40:00"},
      {"2000-03-01", "00:10:00", kBack, "2000-02-29", "23:40:00"},
      {"1900-03-01", "00:10:00", kBack, "1900-02-28", "23:40:00"},
      {"2001-05-01", "00:10:00", kBack, "2001-04-30", "23:40:00"},
      {"2000-02-28", "23:45:00", kForward, "2000-02-29", "00:15:00"},
      {"2000-02-29", "23:45:00", kForward, "2000-03-01", "00:15:00"},
      {"2001-02-28", "23:45:00", kForward, "2001-03-01", "00:15:00"},
      {"2001-04-30", "23:45:00", kForward, "2001-05-01", "00:15:00"},
      // A day typed past the month's end is the same instant in the next month.
      {"2001-04-31", "10:00:00", kForward, "2001-05-01", "10:30:00"},
      // Clamped fields are stepped from their normal form.
      {"2001-05-10", "25:75:99", kBack, "2001-05-10", "24:30:60"},
  };
  for (const Case& c : cases) {
    Boxes b{c.date, c.time, {}, {}};
    if (c.direction == kForward) {
      StepForward(b.Refs(), b.t, b.clock);
    } else {
      StepBack(b.Refs(), b.t, b.clock);
    }
    EXPECT_EQ(b.date + " " + b.time, c.dateOut + " " + c.timeOut) << c.date << " " << c.time;
  }
}

TEST(StepByHalfHours, ForwardThenBackReturnsToTheSameBoxes) {
  const char* instants[][2] = {
      {"2000-02-29", "23:50:07"}, {"1999-12-31", "23:30:00"}, {"2024-07-01", "00:00:59"}};
  for (const auto& instant : instants) {
    Boxes b{instant[0], instant[1], {}, {}};
    StepForward(b.Refs(), b.t, b.clock);
    StepBack(b.Refs(), b.t, b.clock);
    EXPECT_EQ(b.date, instant[0]);
    EXPECT_EQ(b.time, instant[1]);
  }
}

}  // namespace
}  // namespace kestrava
