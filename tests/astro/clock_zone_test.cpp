/*
 * Checks clock zones whose offset from UTC never changes, and the text that names them. Readings
 * made by Reading are resolved to instants through a zone, and those instants are compared as
 * Modified Julian Dates or stepped and read back as clock time. The offset parser is tested alone
 * and then against the zone's own Id, so that the two stay inverses. The tests share no state and
 * can run in any order.
 */
#include "astro/clock_zone.h"

#include <gtest/gtest.h>

#include "astro/time_base.h"
#include "clock_reading.h"
#include "local_clock.h"

namespace kestrava {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// MJD 40587 is 1970 January 1, 0h UT, the origin of the system clock.
double MjdOf(UtcSeconds instant) {
  // The count becomes a double before the division, since dividing whole seconds would drop the
  // time of day. 12:00 nine hours ahead is 03:00 UT, 10800 / 86400 = 0.125 of a day.
  return 40587.0 + static_cast<double>(instant.time_since_epoch().count()) / 86400.0;
}

TEST(FixedClockZone, NineHoursAheadGivesTheClassicTimeBase) {
  // The published examples of the time base, read through the zone of the
  // classic clock: every reading is unique and lands on the same MJD.
  const FixedClockZone zone(kNineHoursAheadOfUtc);
  struct Case {
    int year;
    unsigned month, day;
    int hour, minute, second;
    double mjd;
  } cases[] = {
      {2000, 1, 1, 12, 0, 0, 51544.125}, {2000, 1, 1, 0, 0, 0, 51543.625},
      {1999, 12, 31, 9, 0, 0, 51543.0},  {2000, 2, 29, 9, 0, 0, 51603.0},
      {1900, 3, 1, 9, 0, 0, 15079.0},    {2100, 12, 31, 23, 59, 59, 88433.6249884},
  };
  for (const Case& c : cases) {
    const ResolvedReading r =
        ResolveReading(zone, Reading(c.year, c.month, c.day, c.hour, c.minute, c.second));
    EXPECT_EQ(r.Kind, ReadingKind::Unique);
    EXPECT_NEAR(MjdOf(r.Instant), c.mjd, 1e-7) << c.year << "-" << c.month << "-" << c.day;
    const TimeBase t = LocalClock(c.year, static_cast<int>(c.month), static_cast<int>(c.day),
                                  c.hour, c.minute, c.second);
    // Neither side is a rounded table value here, so the tolerance is a hundred times tighter than
    // above, about 0.1 ms.
    EXPECT_NEAR(MjdOf(r.Instant), LocalClockToMjd(t), 1e-9);
  }
  EXPECT_EQ(zone.Id(), "UTC+09:00");
  EXPECT_EQ(ZoneLabel(zone.OffsetAt(Utc(2000, 1, 1, 0, 0))), "UTC+9");
}

TEST(FixedClockZone, StepsOfThirtyMinutesMatchTheClassicButtons) {
  // The stepping examples of the date and time boxes, on the classic clock.
  const FixedClockZone zone(kNineHoursAheadOfUtc);
  struct Case {
    LocalSeconds from;
    int direction;
    LocalSeconds to;
  } cases[] = {
      {Reading(1998, 12, 31, 23, 45, 10), +1, Reading(1999, 1, 1, 0, 15, 10)},
      {Reading(1999, 1, 1, 0, 15, 10), -1, Reading(1998, 12, 31, 23, 45, 10)},
      {Reading(2000, 2, 28, 23, 45, 0), +1, Reading(2000, 2, 29, 0, 15, 0)},
      {Reading(2001, 3, 1, 0, 10, 0), -1, Reading(2001, 2, 28, 23, 40, 0)},
      {Reading(2026, 6, 1, 12, 30, 0), +1, Reading(2026, 6, 1, 13, 0, 0)},
  };
  for (const Case& c : cases) {
    const UtcSeconds from = ResolveReading(zone, c.from).Instant;
    const ClockReading to = StepClock(zone, from, c.direction * kClockStep);
    // The seconds survive a step: 23:45:10 goes to 0:15:10 the next day, not to a round half hour.
    EXPECT_EQ(to.Local, c.to);
    EXPECT_EQ(to.Instant - from, c.direction * kClockStep);
  }
}

TEST(ReadFixedOffsetText, AcceptsTheUsualFormsWithinFourteenHours) {
  struct Case {
    const char* text;
    // An empty optional marks refused text, which keeps it distinct from "UTC", a valid offset of
    // zero.
    std::optional<seconds> offset;
  } cases[] = {
      {"UTC", seconds{0}},
      {"UTC+9", hours{9}},
      {"UTC+09", hours{9}},
      {"UTC+09:00", hours{9}},
      {"UTC-03:30", -(hours{3} + minutes{30})},
      {"UTC+0545", hours{5} + minutes{45}},
      {"UTC+5:45", hours{5} + minutes{45}},
      {"UTC+14:00", hours{14}},
      {"UTC+14:01", std::nullopt},
      {"UTC+15", std::nullopt},
      {"UTC+9:5", std::nullopt},
      {"UTC+09:60", std::nullopt},
      {"UTC9", std::nullopt},
      {"UTC+", std::nullopt},
      {"UTC+9x", std::nullopt},
      {"UTC+-5", std::nullopt},
      {"UTC-+5:00", std::nullopt},
      {"utc+9", std::nullopt},
      {"Europe/Berlin", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadFixedOffsetText(c.text), c.offset) << c.text;
}

TEST(FixedClockZone, IdReadsBackToTheSameOffset) {
  // Negative offsets with minutes matter here: -3:30 is -12600 seconds, and the sign covers both
  // parts. Rounding the hours down would give -4 with 30 minutes over.
  for (const seconds offset : {seconds{0}, seconds{hours{9}}, -seconds{hours{3} + minutes{30}},
                               seconds{hours{5} + minutes{45}}, -seconds{hours{12}}}) {
    const FixedClockZone zone(offset);
    EXPECT_EQ(ReadFixedOffsetText(zone.Id()), offset) << zone.Id();
  }
  EXPECT_EQ(FixedClockZone(-(hours{3} + minutes{30})).Id(), "UTC-03:30");
  EXPECT_EQ(FixedClockZone(seconds{0}).Id(), "UTC+00:00");
}

// An abbreviation made of digits, one that is itself a UTC offset, or an empty one is left out, so
// the offset isn't shown twice. Minutes appear only when they aren't zero.
TEST(ZoneLabel, NamesTheAbbreviationAndTheOffset) {
  struct Case {
    ZoneOffset offset;
    const char* label;
  } cases[] = {
      {{hours{1}, "CET"}, "CET (UTC+1)"},   {{hours{2}, "CEST"}, "CEST (UTC+2)"},
      {{-hours{4}, "EDT"}, "EDT (UTC-4)"},  {{hours{10} + minutes{30}, "+1030"}, "UTC+10:30"},
      {{-hours{3}, "-03"}, "UTC-3"},        {{hours{9}, "UTC+09:00"}, "UTC+9"},
      {{seconds{0}, "GMT"}, "GMT (UTC+0)"}, {{seconds{0}, ""}, "UTC+0"},
  };
  for (const Case& c : cases) EXPECT_EQ(ZoneLabel(c.offset), c.label);
}

}  // namespace
}  // namespace kestrava
