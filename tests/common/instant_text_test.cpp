/*
 * Pins the exact texts for instants and places. An instant is a UT date in days with the clock's
 * offset, also in days; a place is longitude, then latitude.
 */
#include "common/instant_text.h"

#include <gtest/gtest.h>

namespace kestrava {
namespace {

TEST(InstantText, ShowsTheClockWithItsOffsetOrItsZone) {
  // MJD 61055.5 is 2026-01-15 12:00 UT.
  const Instant noonUt{61055.5, 9.0 / 24};
  EXPECT_EQ(ClockInstantText(noonUt), "2026-01-15 21:00 (UTC+9)");
  EXPECT_EQ(ClockInstantText(noonUt, "JST (UTC+9)"), "2026-01-15 21:00 JST (UTC+9)");
  // A clock behind UT by 3 h 30 min, across midnight.
  const Instant early{61055.0 + 1.0 / 1440, -3.5 / 24};
  // 00:01 UT less 3 h 30 min is 20:31 on the day before.
  EXPECT_EQ(ClockInstantText(early), "2026-01-14 20:31 (UTC-3:30)");
  EXPECT_EQ(ClockInstantText({61055.0, 0}), "2026-01-15 00:00 (UTC)");
  // The first day of the program's range.
  EXPECT_EQ(ClockInstantText({15020.0, 0}, "UTC+0"), "1900-01-01 00:00 UTC+0");
}

TEST(InstantText, NamesThePlaceByHemisphere) {
  EXPECT_EQ(PlaceText({13.4083, 52.52}), "13.41\u00b0 E, 52.52\u00b0 N");
  EXPECT_EQ(PlaceText({-74.006, 40.7128}), "74.01\u00b0 W, 40.71\u00b0 N");
  // Longitudes past 180 count as west: 286 - 360 = -74.
  EXPECT_EQ(PlaceText({286, -33.9}), "74.00\u00b0 W, 33.90\u00b0 S");
  EXPECT_EQ(NamedPlaceText({13.4083, 52.52}), "13.41\u00b0 E, 52.52\u00b0 N");
  Observer berlin{13.4083, 52.52};
  berlin.Name = "Berlin";
  EXPECT_EQ(NamedPlaceText(berlin), "Berlin, 13.41\u00b0 E, 52.52\u00b0 N");
}

}  // namespace
}  // namespace kestrava
