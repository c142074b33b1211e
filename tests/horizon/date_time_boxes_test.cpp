/*
 * Runs the date and time boxes through typed text and half-hour steps, and compares the text left
 * in them, the instant behind them and the messages told. Each case fills a Boxes value, calls
 * Read, Forward or Back on it and then looks at its fields, where the calls leave their results. A
 * call can depend on what an earlier one left, so the tests of refused entries and repeated hours
 * make several calls on one value. The last test replaces the fixed nine-hour clock with one that
 * has summer time.
 */
#include "horizon/date_time_boxes.h"

#include <gtest/gtest.h>

#include <string>

namespace kestrava {
namespace {

// The boxes on the classic clock, 9 hours ahead of UT, unless a test gives
// another zone.
struct Boxes {
  // The tests fill this struct by position, so the order of the fields matters: date, time, three
  // empty braces, then a zone where one is given.
  std::string date, time;
  TimeBase t;
  ClockFields clock;
  CollectedMessages messages;
  // Not owned: a zone passed in here must outlive the Boxes value.
  const ClockZone* zone = &kClassicClock;
  // Kept between calls, because the box text alone cannot tell the two passes of a repeated hour
  // apart.
  ShownInstant shown = {};
  static inline const FixedClockZone kClassicClock{kNineHoursAheadOfUtc};
  DateTimeBoxes Refs() { return {date, time}; }
  BoxClock Clocks() { return {*zone, t, clock, shown}; }
  void Read() { ReadDateTimeBoxes(Refs(), Clocks(), messages); }
  void Forward() { StepForward(Refs(), Clocks(), messages); }
  void Back() { StepBack(Refs(), Clocks(), messages); }
};

TEST(ReadDateTimeBoxes, ReadsTheFormsUsersTypeAndWritesTheNormalForm) {
  struct Case {
    std::string date, time;
    std::string dateOut, timeOut;
    // Part of the local day, not of the UT day: 9:30 gives 9.5 / 24, though on this clock it is
    // 00:30 UT.
    double dayFraction;
  } cases[] = {
      {"2026-01-15", "21:00:00", "2026-01-15", "21:00:00", 21.0 / 24},
      {"2001-7-4", "9:5:1", "2001-07-04", "09:05:01", (9 + 5 / 60.0 + 1 / 3600.0) / 24},
      {"21.12.2026", "9:30", "2026-12-21", "09:30:00", 9.5 / 24},
      {"21.12.2026.", " 9 ", "2026-12-21", "09:00:00", 9.0 / 24},
      // Slashes are read month/day/year, the US order.
      {"12/21/2026", "21:30:15", "2026-12-21", "21:30:15", (21.5 + 15 / 3600.0) / 24},
      {" 2026-12-21 ", "00:00", "2026-12-21", "00:00:00", 0},
      // Out-of-range fields are clamped as before: year, month, and day to 31.
      {"1850-13-00", "12:00:00", "1900-12-01", "12:00:00", 0.5},
      {"2150-12-45", "00:00:00", "2100-12-31", "00:00:00", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date + " " + c.time);
    Boxes b{c.date, c.time, {}, {}, {}};
    b.Read();
    EXPECT_TRUE(b.messages.All().empty());
    EXPECT_EQ(b.date, c.dateOut);
    EXPECT_EQ(b.time, c.timeOut);
    // 1e-12 of a day is about 0.1 microseconds, which leaves room for rounding but not for a lost
    // second.
    EXPECT_NEAR(b.t.CurDayFraction, c.dayFraction, 1e-12);
  }
}

// The boxes show the instant the sky is drawn for, so a second reading with
// nothing changed gives the same instant.
TEST(ReadDateTimeBoxes, NormalisesOnceToTheInstantTheBoxesShow) {
  // Times too large are added up, not clamped. 25:61:99 is 26 h 2 min 39 s, so 02:02:39 on the
  // next day. 99:99:99 is 100 h 40 min 39 s, which takes 31 April, read as 1 May, to 5 May at
  // 04:40:39.
  struct Case {
    std::string date, time;
    std::string dateOut, timeOut;
  } cases[] = {
      {"2001-01-01", "25:61:99", "2001-01-02", "02:02:39"},
      {"2001-01-01", "24:00:00", "2001-01-02", "00:00:00"},
      {"2001-12-31", "23:59:60", "2002-01-01", "00:00:00"},
      {"2001-02-30", "12:00:00", "2001-03-02", "12:00:00"},
      {"2000-02-30", "12:00:00", "2000-03-01", "12:00:00"},
      {"2001-04-31", "99:99:99", "2001-05-05", "04:40:39"},
      // Beyond the last instant shown the boxes hold at it.
      {"2100-12-31", "25:00:00", "2100-12-31", "23:59:59"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date + " " + c.time);
    Boxes b{c.date, c.time, {}, {}, {}};
    b.Read();
    EXPECT_EQ(b.date + " " + b.time, c.dateOut + " " + c.timeOut);
    const TimeBase first = b.t;
    EXPECT_GE(first.CurDayFraction, 0);
    EXPECT_LT(first.CurDayFraction, 1);
    // The day's digits start at index 8 of yyyy-mm-dd. The day has to carry together with the
    // text, or the fraction could not stay below 1.
    EXPECT_EQ(first.CurDay, std::stoi(c.dateOut.substr(8)));
    b.Read();
    EXPECT_EQ(b.date + " " + b.time, c.dateOut + " " + c.timeOut);
    EXPECT_EQ(b.t.CurYear, first.CurYear);
    EXPECT_EQ(b.t.CurMonth, first.CurMonth);
    EXPECT_EQ(b.t.CurDay, first.CurDay);
    // Compared exactly on purpose: reading unchanged boxes must not shift the instant even by a
    // rounding error.
    EXPECT_EQ(b.t.CurDayFraction, first.CurDayFraction);
    EXPECT_TRUE(b.messages.All().empty());
  }
}

// What counts is the form, not the size of the numbers: 99:99:99 is read and carried in the test
// above, while 123:00 with its three hour digits and -5:00:00 with its sign are refused.
TEST(ReadDateTimeBoxes, RefusesWhatNoFormReadsAndKeepsThePreviousInstant) {
  struct Case {
    std::string date, time;
    const char* message;
  } cases[] = {
      {"", "21:00:00", "Date box: \"\" is not a date"},
      {"2026/12/21", "21:00:00", "Date box: \"2026/12/21\""},
      {"21-12-2026", "21:00:00", "Date box"},
      {"2026-12-21x", "21:00:00", "Date box"},
      {"26.12.21", "21:00:00", "Date box"},
      {"2026-01-15", "", "Time box: \"\" is not a time"},
      {"2026-01-15", "9.30", "Time box: \"9.30\""},
      {"2026-01-15", "-5:00:00", "Time box"},
      {"2026-01-15", ".9:30:00", "Time box"},
      {"2026-01-15", "123:00", "Time box"},
      {"2026-01-15", "ab:cd:ef", "Time box"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date + " " + c.time);
    Boxes b{"2026-01-15", "21:00:00", {}, {}, {}};
    // This reading sets the instant that the refusal has to fall back to. It must tell nothing
    // itself, since the count below allows one message for both readings.
    b.Read();
    b.date = c.date;
    b.time = c.time;
    b.Read();
    ASSERT_EQ(b.messages.All().size(), 1u);
    EXPECT_NE(b.messages.All()[0].find(c.message), std::string::npos) << b.messages.All()[0];
    EXPECT_NE(b.messages.All()[0].find("is kept"), std::string::npos) << b.messages.All()[0];
    EXPECT_EQ(b.date, "2026-01-15");
    EXPECT_EQ(b.time, "21:00:00");
    EXPECT_NEAR(b.t.CurDayFraction, 21.0 / 24, 1e-12);
  }
}

// A century year is a leap year only if 400 divides it, so 1900 and 2100, the first and last years
// the boxes hold, have 28 days in February and 2000 has 29.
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

// No reading comes before the step here, so the step itself has to read and normalise the typed
// text before it moves by 30 minutes.
TEST(StepByHalfHours, CarriesWithTrueMonthLengthsAndStopsAtTheRangeEnds) {
  enum Direction { kBack, kForward };
  struct Case {
    std::string date, time;
    Direction direction;
    std::string dateOut, timeOut;
    // True only where the end cuts the step short. From 23:29:59 the full half hour lands on
    // 23:59:59 and nothing is told; from 23:45:00 only 14 min 59 s are left.
    bool told;  // a message says the step stopped at an end
  } cases[] = {
      {"1998-12-31", "23:45:10", kForward, "1999-01-01", "00:15:10", false},
      {"1999-01-01", "00:15:10", kBack, "1998-12-31", "23:45:10", false},
      // The range ends: the step stops there instead of jumping a year.
      {"2100-12-31", "23:45:00", kForward, "2100-12-31", "23:59:59", true},
      {"2100-12-31", "23:29:59", kForward, "2100-12-31", "23:59:59", false},
      {"2100-12-31", "23:59:59", kForward, "2100-12-31", "23:59:59", true},
      {"1900-01-01", "00:10:00", kBack, "1900-01-01", "00:00:00", true},
      {"1900-01-01", "00:30:00", kBack, "1900-01-01", "00:00:00", false},
      {"2001-05-10", "12:30:00", kForward, "2001-05-10", "13:00:00", false},
      {"2001-05-10", "12:29:00", kForward, "2001-05-10", "12:59:00", false},
      {"2001-05-10", "24:10:00", kForward, "2001-05-11", "00:40:00", false},
      {"2001-03-01", "00:10:00", kBack, "2001-02-28", "23:40:00", false},
      {"2000-03-01", "00:10:00", kBack, "2000-02-29", "23:40:00", false},
      {"1900-03-01", "00:10:00", kBack, "1900-02-28", "23:40:00", false},
      {"2001-05-01", "00:10:00", kBack, "2001-04-30", "23:40:00", false},
      {"2000-02-28", "23:45:00", kForward, "2000-02-29", "00:15:00", false},
      {"2000-02-29", "23:45:00", kForward, "2000-03-01", "00:15:00", false},
      {"2001-02-28", "23:45:00", kForward, "2001-03-01", "00:15:00", false},
      {"2001-04-30", "23:45:00", kForward, "2001-05-01", "00:15:00", false},
      // A day typed past the month's end is the same instant in the next
      // month, and the step goes on from there, never backwards.
      {"2001-04-31", "10:00:00", kForward, "2001-05-01", "10:30:00", false},
      {"2001-02-30", "23:45:00", kForward, "2001-03-03", "00:15:00", false},
      {"2001-02-30", "00:10:00", kBack, "2001-03-01", "23:40:00", false},
      // An out-of-range time is stepped from the instant it stands for.
      {"2001-05-10", "25:75:99", kBack, "2001-05-11", "01:46:39", false},
  };
  // Two cases traced: 25:75:99 on 10 May is 26 h 16 min 39 s, so 02:16:39 on 11 May, and a step
  // back gives 01:46:39. 30 February 2001 is 2 March, so 00:10 stepped back is 23:40 on 1 March.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date + " " + c.time);
    Boxes b{c.date, c.time, {}, {}, {}};
    if (c.direction == kForward) {
      b.Forward();
    } else {
      b.Back();
    }
    EXPECT_EQ(b.date + " " + b.time, c.dateOut + " " + c.timeOut);
    // An ASSERT, because the first message is read below and must exist.
    ASSERT_EQ(b.messages.All().size(), c.told ? 1u : 0u);
    if (c.told) {
      EXPECT_NE(b.messages.All()[0].find("the step stops at " + c.dateOut + " " + c.timeOut),
                std::string::npos)
          << b.messages.All()[0];
    }
  }
}

// The seconds have to survive both steps. An instant in the last half hour of 2100 would not come
// back, since its forward step is cut short.
TEST(StepByHalfHours, ForwardThenBackReturnsToTheSameBoxes) {
  const char* instants[][2] = {
      {"2000-02-29", "23:50:07"}, {"1999-12-31", "23:30:00"}, {"2024-07-01", "00:00:59"}};
  for (const auto& instant : instants) {
    Boxes b{instant[0], instant[1], {}, {}, {}};
    b.Forward();
    b.Back();
    EXPECT_EQ(b.date, instant[0]);
    EXPECT_EQ(b.time, instant[1]);
  }
}

// Central European time of 2026 by its published changes: summer time from
// 29 March 01:00 UT to 25 October 01:00 UT.
class SummerTime2026 : public ClockZone {
 public:
  std::string Id() const override { return "Europe/Berlin"; }
  // The argument is UT, where each instant has just one offset. The end is exclusive: at 01:00 UT
  // on 25 October the offset is already one hour, so the clock goes from 02:59:59 back to
  // 02:00:00.
  ZoneOffset OffsetAt(UtcSeconds instant) const override {
    using namespace std::chrono;
    const bool summer = instant >= sys_days{2026y / March / 29} + 1h &&
                        instant < sys_days{2026y / October / 25} + 1h;
    return summer ? ZoneOffset{2h, "CEST"} : ZoneOffset{1h, "CET"};
  }
};

TEST(ReadDateTimeBoxes, OnAZoneWithSummerTimeSkippedTimesMoveOnAndRepeatedOnesKeepTheirPass) {
  using namespace std::chrono;
  const SummerTime2026 zone;
  Boxes b{"2026-03-29", "02:15:00", {}, {}, {}, &zone};
  b.Read();
  EXPECT_EQ(b.date + " " + b.time, "2026-03-29 03:15:00");
  // 02:15 taken with the winter offset of one hour is 01:15 UT, and by then the clock is two hours
  // ahead and shows 03:15.
  EXPECT_EQ(b.shown.Utc, sys_days{2026y / March / 29} + 1h + 15min);
  ASSERT_EQ(b.messages.All().size(), 1u);
  EXPECT_NE(b.messages.All()[0].find("02:15:00 does not exist on the clock of Europe/Berlin"),
            std::string::npos)
      << b.messages.All()[0];
  EXPECT_EQ(b.t.CurDayFraction, (3 + 15 / 60.0) / 24);

  // Typed, the repeated 02:15 is the first pass; stepped into the second
  // pass, reading the unchanged boxes again stays there.
  b.date = "2026-10-25";
  b.time = "02:15";
  b.Read();
  // Two hours ahead, 02:15 is 00:15 UT; in the second pass, one hour ahead, it is 01:15 UT.
  EXPECT_EQ(b.shown.Utc, sys_days{2026y / October / 25} + 15min);
  EXPECT_EQ(b.shown.FromUtc, 2h);
  // The steps are half hours of elapsed time: 00:15 UT goes to 00:45, which the clock shows as
  // 02:45, and then to 01:15, when it has gone back and shows 02:15 again.
  b.Forward();
  b.Forward();
  EXPECT_EQ(b.date + " " + b.time, "2026-10-25 02:15:00");
  EXPECT_EQ(b.shown.Utc, sys_days{2026y / October / 25} + 1h + 15min);
  b.Read();
  EXPECT_EQ(b.shown.Utc, sys_days{2026y / October / 25} + 1h + 15min);
  // The same reading in another form is still the instant shown; another
  // reading of the repeated hour is its first pass.
  b.time = "2:15";
  b.Read();
  EXPECT_EQ(b.shown.Utc, sys_days{2026y / October / 25} + 1h + 15min);
  b.time = "02:16";
  b.Read();
  EXPECT_EQ(b.shown.Utc, sys_days{2026y / October / 25} + 16min);
  // Still only the message about the skipped time: a repeated hour is read without one.
  EXPECT_EQ(b.messages.All().size(), 1u);
}

}  // namespace
}  // namespace kestrava
