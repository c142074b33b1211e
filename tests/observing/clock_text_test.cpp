/*
 * Checks the ISO, time and date-time texts of an MJD instant in UT, shifted to a clock whose
 * offset is passed in days.
 */
#include "observing/clock_text.h"

#include <gtest/gtest.h>

namespace kestrava {
namespace {

TEST(ClockText, InstantsOnTheUsersClock) {
  // The ISO text keeps seconds while the other two round to the minute: 20 s before midnight stays
  // 23:59:40 on 29 February in the first and becomes 00:00 on 1 March in the others.
  const struct {
    double mjd, offsetHours;
    const char *iso, *time, *dateTime;
  } cases[] = {
      // MJD 61055 is 2026-01-15 0h UT.
      {61055 + (22 * 60 + 41 + 12 / 60.0) / 1440, 9, "2026-01-16T07:41:12+09:00", "07:41",
       "2026-01-16 07:41"},
      {61055.25, -5, "2026-01-15T01:00:00-05:00", "01:00", "2026-01-15 01:00"},
      {61055.1, 5.5, "2026-01-15T07:54:00+05:30", "07:54", "2026-01-15 07:54"},
      // Rounding carries over midnight and the leap day.
      {60369.999999, 0, "2024-03-01T00:00:00+00:00", "00:00", "2024-03-01 00:00"},
      {60370 - 20 / 86400.0, 0, "2024-02-29T23:59:40+00:00", "00:00", "2024-03-01 00:00"},
      {51544.5, 0, "2000-01-01T12:00:00+00:00", "12:00", "2000-01-01 12:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.iso);
    EXPECT_EQ(IsoClockText(c.mjd, c.offsetHours / 24), c.iso);
    EXPECT_EQ(ClockTimeText(c.mjd, c.offsetHours / 24), c.time);
    EXPECT_EQ(ClockDateTimeText(c.mjd, c.offsetHours / 24), c.dateTime);
  }
}

}  // namespace
}  // namespace kestrava
