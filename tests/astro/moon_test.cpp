#include "astro/moon.h"

#include <gtest/gtest.h>

#include <cmath>

#include "local_clock.h"

namespace kestrava {
namespace {

TEST(MoonAt, PublishedPositionsAndAges) {
  // Published example values of the lunar series, to four decimals.
  struct Case {
    int year, month, day;
    double hours, mjd, ra, dec, age;
  } cases[] = {
      {1992, 4, 12, 9, 48724.0, 134.6854, 13.7703, 9.2971},
      {2000, 1, 1, 12, 51544.125, 218.1066, -9.4795, 23.9511},
  };
  for (const Case& c : cases) {
    const double mjd = LocalClockToMjd(LocalClock(c.year, c.month, c.day, c.hours));
    ASSERT_NEAR(mjd, c.mjd, 1e-9);
    const EquatorialPosition moon = MoonAt(mjd);
    EXPECT_NEAR(moon.Ra, c.ra, 5e-5) << c.mjd;
    EXPECT_NEAR(moon.Dec, c.dec, 5e-5) << c.mjd;
    EXPECT_NEAR(MoonAgeAt(mjd), c.age, 5e-5) << c.mjd;
  }
}

TEST(MoonAt, RightAscensionNearOneTurn) {
  // Published example values, to three decimals: the mean longitude plus the
  // arcsin is left past 360, while a raw -3.976 gets one turn added.
  struct Case {
    int year, month, day;
    double hours, mjd, ra;
  } cases[] = {
      {2001, 10, 2, 0, 52183.625, 360.077},
      {2000, 1, 12, 16.5, 51555.3125, 356.024},
  };
  for (const Case& c : cases) {
    const double mjd = LocalClockToMjd(LocalClock(c.year, c.month, c.day, c.hours));
    ASSERT_NEAR(mjd, c.mjd, 1e-9);
    EXPECT_NEAR(MoonAt(mjd).Ra, c.ra, 5e-4) << c.mjd;
  }
}

TEST(MoonSeries, DistanceAt1992) {
  // Published example: 57.7613 Earth radii at MJD 48724.0.
  const double t1900 = T1900(48724.0);
  const MoonSeriesValues s = MoonSeries(FundamentalArgs(t1900), t1900);
  EXPECT_NEAR(std::sqrt(s.MoonU), 57.7613, 5e-5);
}

TEST(FundamentalArgs, NegativeNodeReducesIntoOneTurn) {
  // Published example: the node polynomial is -1674.94 degrees at MJD 51544.125.
  const FundamentalArguments a = FundamentalArgs(T1900(51544.125));
  EXPECT_NEAR(a.MoonNode, 2.182765, 5e-7);
  EXPECT_NEAR(ReduceAngle(-1674.94), 2.182765, 1e-4);
  for (double x : {a.MoonAnomaly, a.SunAnomaly, a.MoonArgLatitude, a.MoonElongation, a.MoonNode,
                   a.MoonMeanLongitude, a.EarthLongitudeArg, a.VenusMeanLongitude}) {
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 6.2831853072);
  }
}

TEST(MoonAgeAt, StaysInOneCycleFrom1900To2100) {
  const double start = LocalClockToMjd(LocalClock(1900, 1, 1, 0));
  for (double days = 0; days < 73413; days += 37.3) {
    const double age = MoonAgeAt(start + days);
    ASSERT_GE(age, 0) << days;
    ASSERT_LT(age, 29.4) << days;
  }
}

}  // namespace
}  // namespace kestrava
