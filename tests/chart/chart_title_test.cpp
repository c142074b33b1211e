#include "chart/chart_title.h"

#include <gtest/gtest.h>

namespace kestrava {
namespace {

TEST(ChartTitle, NamesTheCentreAndField) {
  struct Case {
    double ra, dec, width, height;
    const char* title;
  };
  const Case cases[] = {
      // Orion's sword: 5h35.3m -5°24'.
      {83.825, -5.4, 12.2, 9.6,
       "Kestrava \u2013 Chart 05h35m \u221205\u00b024\u2032 (12.2 \u00d7 9.6\u00b0)"},
      // Rounding to the minute carries into the hour and past 24 h.
      {359.99, 89.999, 1.74, 1.37,
       "Kestrava \u2013 Chart 00h00m +90\u00b000\u2032 (1.7 \u00d7 1.4\u00b0)"},
      {0, -0.001, 50.9, 40,
       "Kestrava \u2013 Chart 00h00m +00\u00b000\u2032 (50.9 \u00d7 40.0\u00b0)"},
      {10.6847, 41.269, 3, 2.4,
       "Kestrava \u2013 Chart 00h43m +41\u00b016\u2032 (3.0 \u00d7 2.4\u00b0)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChartWindowTitle(c.ra, c.dec, c.width, c.height), c.title);
  }
}

}  // namespace
}  // namespace kestrava
