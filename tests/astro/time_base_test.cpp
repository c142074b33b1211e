#include "astro/time_base.h"

#include <gtest/gtest.h>

#include "local_clock.h"

namespace kestrava {
namespace {

TEST(LocalClockToMjd, PublishedDates) {
  // Published example values of the time base: local clock 9 h ahead of UT,
  // leap years by the Gregorian rule, a 31st of April running into May.
  struct Case {
    int year, month, day, hour, minute, second;
    double mjd, tolerance;
  } cases[] = {
      {2000, 1, 1, 12, 0, 0, 51544.125, 1e-9}, {2000, 1, 1, 0, 0, 0, 51543.625, 1e-9},
      {1999, 12, 31, 9, 0, 0, 51543.0, 1e-9},  {2000, 2, 29, 9, 0, 0, 51603.0, 1e-9},
      {2000, 3, 1, 9, 0, 0, 51604.0, 1e-9},    {1900, 2, 28, 9, 0, 0, 15078.0, 1e-9},
      {1900, 3, 1, 9, 0, 0, 15079.0, 1e-9},    {2001, 4, 31, 9, 0, 0, 52030.0, 1e-9},
      {2001, 5, 1, 9, 0, 0, 52030.0, 1e-9},    {2100, 12, 31, 23, 59, 59, 88433.6249884, 1e-7},
  };
  for (const Case& c : cases) {
    const TimeBase t = LocalClock(c.year, c.month, c.day, c.hour, c.minute, c.second);
    EXPECT_NEAR(LocalClockToMjd(t), c.mjd, c.tolerance) << c.year << "-" << c.month << "-" << c.day;
  }
}

TEST(TimeArguments, PublishedValuesAtNewYear2000) {
  // Published example values of the time base for 2000-01-01 12:00 local.
  EXPECT_NEAR(T1900(51544.125), 0.99998973, 1e-8);
  EXPECT_NEAR(Tau1950(51544.125), 0.50000252, 1e-8);
  EXPECT_DOUBLE_EQ(T1900(15019.5), 0);
  EXPECT_DOUBLE_EQ(Tau1950(33281.92334), 0);
}

TEST(ComputeSidereal, PublishedValueForLongitude135) {
  // Published example value of the local sidereal time, to four decimals.
  TimeBase t = LocalClock(2000, 1, 1, 12, 0, 0);
  t.Longitude = 135;
  t.Mjd = LocalClockToMjd(t);
  ComputeSidereal(t);
  EXPECT_NEAR(t.SiderealDeg, 279.3816, 5e-5);
  EXPECT_NEAR(t.SiderealRad, 4.876129, 5e-7);
}

TEST(ComputeSidereal, StaysInOneTurnFrom1900To2100) {
  // Before MJD 40000 (1968) the turn count is negative and must still reduce
  // into [0, 360).
  int before1968 = 0;
  for (double longitude : {-180.0, 0.0, 135.0, 359.999}) {
    for (double mjd = 15020; mjd < 88434; mjd += 37.3) {
      TimeBase t;
      t.Mjd = mjd;
      t.Longitude = longitude;
      ComputeSidereal(t);
      ASSERT_GE(t.SiderealDeg, 0) << mjd;
      ASSERT_LT(t.SiderealDeg, 360) << mjd;
      ASSERT_GE(t.SiderealRad, 0) << mjd;
      ASSERT_LT(t.SiderealRad, 6.2831853072) << mjd;
      if (mjd < 40000) ++before1968;
    }
  }
  EXPECT_GT(before1968, 1000);
}

}  // namespace
}  // namespace kestrava
