#include "render/qt_clock_zone.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "astro/clock_reading.h"
#include "astro/zone_names.h"

namespace kestrava {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

std::unique_ptr<ClockZone> Zone(const char* id) {
  std::unique_ptr<ClockZone> zone = MakeClockZone(id);
  EXPECT_NE(zone, nullptr) << id << " is missing from the system's time-zone data";
  return zone;
}

// Summer and winter clocks, from the published rules: the EU's (last Sunday of
// March and October, 01:00 UT), the US Energy Policy Act of 2005 (second Sunday
// of March, first of November, 02:00 local), New South Wales and Lord Howe
// Island (first Sunday of October and of April; Lord Howe moves 30 minutes
// from UTC+10:30), Brazil's until 2019 (first Sunday of November to the third
// of February, at local midnight).
TEST(QtClockZone, OffsetsAndAbbreviationsOfSummerAndWinter) {
  struct Case {
    const char* zone;
    UtcSeconds at;
    seconds offset;
    const char* label;
  } cases[] = {
      {"Europe/Berlin", Utc(2026, 1, 15, 12, 0), hours{1}, "CET (UTC+1)"},
      {"Europe/Berlin", Utc(2026, 7, 15, 12, 0), hours{2}, "CEST (UTC+2)"},
      {"Europe/Berlin", Utc(1900, 6, 1, 12, 0), hours{1}, "CET (UTC+1)"},
      {"Europe/Berlin", Utc(2100, 7, 1, 12, 0), hours{2}, "CEST (UTC+2)"},
      {"America/New_York", Utc(2026, 1, 15, 12, 0), -hours{5}, "EST (UTC-5)"},
      {"America/New_York", Utc(2026, 7, 15, 12, 0), -hours{4}, "EDT (UTC-4)"},
      {"America/New_York", Utc(2099, 12, 1, 12, 0), -hours{5}, "EST (UTC-5)"},
      {"Australia/Lord_Howe", Utc(2026, 7, 15, 12, 0), hours{10} + minutes{30}, "UTC+10:30"},
      {"Australia/Lord_Howe", Utc(2026, 1, 15, 12, 0), hours{11}, "UTC+11"},
      {"Australia/Sydney", Utc(2026, 7, 15, 12, 0), hours{10}, "AEST (UTC+10)"},
      {"Australia/Sydney", Utc(2026, 1, 15, 12, 0), hours{11}, "AEDT (UTC+11)"},
      {"America/Sao_Paulo", Utc(2018, 7, 15, 12, 0), -hours{3}, "UTC-3"},
      {"America/Sao_Paulo", Utc(2018, 12, 15, 12, 0), -hours{2}, "UTC-2"},
      {"America/Sao_Paulo", Utc(2026, 12, 15, 12, 0), -hours{3}, "UTC-3"},
      {"UTC+09:00", Utc(2026, 7, 15, 12, 0), hours{9}, "UTC+9"},
  };
  for (const Case& c : cases) {
    const auto zone = Zone(c.zone);
    if (!zone) continue;
    const ZoneOffset offset = zone->OffsetAt(c.at);
    EXPECT_EQ(offset.FromUtc, c.offset) << c.zone;
    EXPECT_EQ(ZoneLabel(offset), c.label) << c.zone;
    EXPECT_EQ(zone->Id(), c.zone);
  }
}

// The readings around each change of 2026 (2018 for São Paulo): a skipped
// reading moves forward by the gap, a repeated one takes its first occurrence.
TEST(QtClockZone, ReadingsAtTheChangesOfTheClock) {
  struct Case {
    const char* zone;
    LocalSeconds reading;
    ReadingKind kind;
    UtcSeconds instant;
    seconds shift;
  } cases[] = {
      // Berlin: 02:00 CET becomes 03:00 CEST on 29 March; 03:00 CEST becomes 02:00 CET on 25
      // October.
      {"Europe/Berlin", Reading(2026, 3, 29, 1, 59), ReadingKind::Unique, Utc(2026, 3, 29, 0, 59),
       seconds{0}},
      {"Europe/Berlin", Reading(2026, 3, 29, 2, 30), ReadingKind::Skipped, Utc(2026, 3, 29, 1, 30),
       hours{1}},
      {"Europe/Berlin", Reading(2026, 3, 29, 3, 0), ReadingKind::Unique, Utc(2026, 3, 29, 1, 0),
       seconds{0}},
      {"Europe/Berlin", Reading(2026, 10, 25, 2, 30), ReadingKind::Repeated,
       Utc(2026, 10, 25, 0, 30), seconds{0}},
      {"Europe/Berlin", Reading(2026, 10, 25, 3, 0), ReadingKind::Unique, Utc(2026, 10, 25, 2, 0),
       seconds{0}},
      // New York: 02:00 EST becomes 03:00 EDT on 8 March; 02:00 EDT becomes 01:00 EST on 1
      // November.
      {"America/New_York", Reading(2026, 3, 8, 2, 15), ReadingKind::Skipped, Utc(2026, 3, 8, 7, 15),
       hours{1}},
      {"America/New_York", Reading(2026, 11, 1, 1, 30), ReadingKind::Repeated,
       Utc(2026, 11, 1, 5, 30), seconds{0}},
      {"America/New_York", Reading(2026, 11, 1, 0, 59), ReadingKind::Unique,
       Utc(2026, 11, 1, 4, 59), seconds{0}},
      // Lord Howe: 02:00 becomes 02:30 on 4 October; 02:00 becomes 01:30 on 5 April.
      {"Australia/Lord_Howe", Reading(2026, 10, 4, 2, 10), ReadingKind::Skipped,
       Utc(2026, 10, 3, 15, 40), minutes{30}},
      {"Australia/Lord_Howe", Reading(2026, 10, 4, 2, 30), ReadingKind::Unique,
       Utc(2026, 10, 3, 15, 30), seconds{0}},
      {"Australia/Lord_Howe", Reading(2026, 4, 5, 1, 45), ReadingKind::Repeated,
       Utc(2026, 4, 4, 14, 45), seconds{0}},
      {"Australia/Lord_Howe", Reading(2026, 4, 5, 1, 15), ReadingKind::Unique,
       Utc(2026, 4, 4, 14, 15), seconds{0}},
      // Sydney: 02:00 becomes 03:00 on 4 October; 03:00 becomes 02:00 on 5 April.
      {"Australia/Sydney", Reading(2026, 10, 4, 2, 30), ReadingKind::Skipped,
       Utc(2026, 10, 3, 16, 30), hours{1}},
      {"Australia/Sydney", Reading(2026, 4, 5, 2, 30), ReadingKind::Repeated,
       Utc(2026, 4, 4, 15, 30), seconds{0}},
      // Samoa moved across the date line: 29 December 2011 was followed by the 31st.
      {"Pacific/Apia", Reading(2011, 12, 30, 12, 0), ReadingKind::Skipped, Utc(2011, 12, 30, 22, 0),
       hours{24}},
      // São Paulo: midnight became 01:00 on 4 November 2018, so that day had no 00:xx.
      {"America/Sao_Paulo", Reading(2018, 11, 4, 0, 0), ReadingKind::Skipped,
       Utc(2018, 11, 4, 3, 0), hours{1}},
      {"America/Sao_Paulo", Reading(2019, 2, 16, 23, 30), ReadingKind::Repeated,
       Utc(2019, 2, 17, 1, 30), seconds{0}},
  };
  for (const Case& c : cases) {
    const auto zone = Zone(c.zone);
    if (!zone) continue;
    const ResolvedReading r = ResolveReading(*zone, c.reading);
    SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.reading.time_since_epoch().count()));
    EXPECT_EQ(r.Kind, c.kind);
    EXPECT_EQ(r.Instant, c.instant);
    EXPECT_EQ(r.Shift, c.shift);
    const ClockReading shown = ReadClock(*zone, r.Instant);
    EXPECT_EQ(shown.Local, c.reading + c.shift) << "the boxes show the real time";
  }
}

TEST(QtClockZone, RepeatedReadingCanKeepItsSecondOccurrence) {
  const auto zone = Zone("Europe/Berlin");
  ASSERT_NE(zone, nullptr);
  const LocalSeconds reading = Reading(2026, 10, 25, 2, 30);
  EXPECT_EQ(InstantsOfReading(*zone, reading),
            (std::vector<UtcSeconds>{Utc(2026, 10, 25, 0, 30), Utc(2026, 10, 25, 1, 30)}));
  EXPECT_EQ(ResolveReading(*zone, reading, hours{1}).Instant, Utc(2026, 10, 25, 1, 30));
  EXPECT_EQ(ResolveReading(*zone, reading, hours{2}).Instant, Utc(2026, 10, 25, 0, 30));
  EXPECT_TRUE(InstantsOfReading(*zone, Reading(2026, 3, 29, 2, 30)).empty());
}

// "+30 min" steps real time: through Berlin's repeated hour the clock shows
// 02:30 twice, and through the skipped hour it jumps from 01:30 to 03:00.
TEST(QtClockZone, StepsOfThirtyMinutesAcrossTheChanges) {
  struct Case {
    const char* zone;
    LocalSeconds start;
    int direction;
    std::vector<const char*> labels;  // the clock after each step
    std::vector<LocalSeconds> readings;
  } cases[] = {
      {"Europe/Berlin",
       Reading(2026, 10, 25, 2, 0),
       +1,
       {"CEST (UTC+2)", "CET (UTC+1)", "CET (UTC+1)", "CET (UTC+1)"},
       {Reading(2026, 10, 25, 2, 30), Reading(2026, 10, 25, 2, 0), Reading(2026, 10, 25, 2, 30),
        Reading(2026, 10, 25, 3, 0)}},
      {"Europe/Berlin",
       Reading(2026, 3, 29, 1, 0),
       +1,
       {"CET (UTC+1)", "CEST (UTC+2)", "CEST (UTC+2)"},
       {Reading(2026, 3, 29, 1, 30), Reading(2026, 3, 29, 3, 0), Reading(2026, 3, 29, 3, 30)}},
      {"Europe/Berlin",
       Reading(2026, 3, 29, 3, 30),
       -1,
       {"CEST (UTC+2)", "CET (UTC+1)", "CET (UTC+1)"},
       {Reading(2026, 3, 29, 3, 0), Reading(2026, 3, 29, 1, 30), Reading(2026, 3, 29, 1, 0)}},
      {"America/New_York",
       Reading(2026, 11, 1, 0, 30),
       +1,
       {"EDT (UTC-4)", "EDT (UTC-4)", "EST (UTC-5)", "EST (UTC-5)", "EST (UTC-5)"},
       {Reading(2026, 11, 1, 1, 0), Reading(2026, 11, 1, 1, 30), Reading(2026, 11, 1, 1, 0),
        Reading(2026, 11, 1, 1, 30), Reading(2026, 11, 1, 2, 0)}},
      {"Australia/Lord_Howe",
       Reading(2026, 4, 5, 1, 0),
       +1,
       {"UTC+11", "UTC+10:30", "UTC+10:30", "UTC+10:30"},
       {Reading(2026, 4, 5, 1, 30), Reading(2026, 4, 5, 1, 30), Reading(2026, 4, 5, 2, 0),
        Reading(2026, 4, 5, 2, 30)}},
  };
  for (const Case& c : cases) {
    const auto zone = Zone(c.zone);
    if (!zone) continue;
    UtcSeconds at = ResolveReading(*zone, c.start).Instant;
    for (size_t i = 0; i < c.readings.size(); ++i) {
      const ClockReading next = StepClock(*zone, at, c.direction * kClockStep);
      SCOPED_TRACE(std::string(c.zone) + " step " + std::to_string(i + 1));
      EXPECT_EQ(next.Local, c.readings[i]);
      EXPECT_EQ(ZoneLabel(next.Offset), c.labels[i]);
      EXPECT_EQ(next.Instant - at, c.direction * kClockStep);
      at = next.Instant;
    }
  }
}

// Qt takes any text of letters for a rule of a zone at UTC+0; only the names
// of the zone database make a zone, and every one of them does.
TEST(MakeClockZone, MakesEveryNameOfTheZoneDatabaseAndNoOther) {
  for (const std::string& name : ZoneDatabaseNames()) {
    EXPECT_NE(MakeClockZone(name), nullptr) << name;
  }
  for (const char* name : {"PST", "JST", "Berlin", "Tokio", "utc", "localtime", "right/UTC"}) {
    EXPECT_EQ(MakeClockZone(name), nullptr) << name;
  }
  // The database's aliases keep their zones' rules (UTC+9 all year in Tokyo
  // since 1952; Pacific standard time in January).
  const struct {
    const char* name;
    seconds offset;
  } aliases[] = {{"Japan", hours{9}}, {"PST8PDT", hours{-8}}, {"US/Pacific", hours{-8}},
                 {"EST5EDT", hours{-5}}, {"GMT", hours{0}}};
  for (const auto& alias : aliases) {
    const auto zone = Zone(alias.name);
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->OffsetAt(Utc(2026, 1, 15, 12, 0)).FromUtc, alias.offset) << alias.name;
  }
}

TEST(MakeClockZone, NamesTheComputersZoneFixedOffsetsAndIanaIds) {
  EXPECT_EQ(MakeClockZone("Europe/Nowhere"), nullptr);
  EXPECT_EQ(MakeClockZone("UTC+15"), nullptr);
  const auto fixed = Zone("UTC-03:30");
  ASSERT_NE(fixed, nullptr);
  EXPECT_EQ(fixed->Id(), "UTC-03:30");
  EXPECT_EQ(fixed->OffsetAt(Utc(2026, 7, 1, 0, 0)).FromUtc, -(hours{3} + minutes{30}));
  // The computer's zone follows TZ, as a desktop session sets it.
  const char* const saved = std::getenv("TZ");
  const std::string previous = saved ? saved : "";
  ::setenv("TZ", "Europe/Berlin", 1);
  ::tzset();
  const auto system = Zone("");
  if (saved) {
    ::setenv("TZ", previous.c_str(), 1);
  } else {
    ::unsetenv("TZ");
  }
  ::tzset();
  ASSERT_NE(system, nullptr);
  EXPECT_EQ(system->Id(), "Europe/Berlin");
  // 22:00 typed on a winter evening in Berlin is 21:00 UT.
  EXPECT_EQ(ResolveReading(*system, Reading(2026, 1, 15, 22, 0)).Instant, Utc(2026, 1, 15, 21, 0));
}

}  // namespace
}  // namespace kestrava
