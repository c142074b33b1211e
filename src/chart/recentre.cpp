/*
 * Moves the chart's centre and writes it twice, as numbers in CentreValues and as the texts of the
 * two boxes. RecentreOn turns a press into degrees from the present centre and leaves the rest to
 * RecentreAt, which brings the place into range before splitting it.
 */
#include "chart/recentre.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "chart/chart_frame.h"
#include "common/angles.h"
#include "common/number_text.h"

namespace kestrava {

void RecentreOn(double x, double y, float chartScale, CentreValues& centre, std::string& text1,
                std::string& text2) {
  // A press left of the centre looks further east, to a larger right ascension.
  const double ra = NormalisedDegrees(CentreRaDegrees(centre)) + (kChartCentreX - x) / chartScale;
  RecentreAt(ra, centre.CentreDec + (kChartCentreY - y) / chartScale, centre, text1, text2);
}

void RecentreAt(double raDeg, double decDeg, CentreValues& centre, std::string& text1,
                std::string& text2) {
  const double ra = NormalisedDegrees(raDeg);
  const double hours = ra / 360 * 24;
  const double wholeHours = std::floor(hours);
  double minutes = std::floor((hours - wholeHours) * 60);
  // For 76.83 degrees the hours are 5.122, which split into 5 h, 7 min and 19 s; 19 / 6 makes 3
  // tenths, and the box reads " 5  7.3".
  const double seconds = MakeWhole((hours - wholeHours - minutes / 60) * 3600);
  // Within three seconds below a whole minute the box shows the next minute.
  int tenths = static_cast<int>(MakeWhole(seconds / 6));
  if (tenths == 10) {
    tenths = 0;
    minutes += 1;
  }
  centre.CentreRaHours = wholeHours;
  centre.CentreRaMinutes = minutes;
  centre.CentreRaSeconds = static_cast<std::int16_t>(seconds);

  char box[16];
  std::snprintf(box, sizeof box, "%2d %2d.%d", static_cast<int>(wholeHours),
                static_cast<int>(minutes), tenths);
  text1 = box;

  // Held at the poles before either copy is made, so number and text agree; the text comes from
  // the double, not from the narrower float.
  const double dec = std::clamp(decDeg, -90.0, 90.0);
  centre.CentreDec = static_cast<float>(dec);
  text2 = GeneralNumberText(dec);
}

}  // namespace kestrava
