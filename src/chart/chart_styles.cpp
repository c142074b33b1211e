#include "chart/chart_styles.h"

#include "chart/chart_frame.h"
#include "common/number_text.h"
#include "layers/star_layer.h"

namespace kestrava {

namespace {

// Below a field of 10 degrees the Sun and the Moon are drawn to the chart's
// own scale, taken from its height.
constexpr double kNarrowField = 10;
constexpr double kSizeExtent = kChartHeight;
constexpr int kPlanetDot = 5;
// A planet's moon shows once its dot stands clear of its planet's: 5 of the
// window's pixels of 15 surface units.
constexpr double kMoonClearance = 5 * 15;

}  // namespace

int SunDotWidth(double fieldHeight) {
  if (fieldHeight >= kNarrowField) return 10;
  return DotWidth(MakeWhole(kSizeExtent / fieldHeight / 32));
}

int MoonDiscRadius(double fieldHeight) {
  if (fieldHeight >= kNarrowField) return 70;
  return static_cast<int>(MakeWhole(kSizeExtent / fieldHeight / 4.5));
}

BodyStyle ChartBodyStyle(double fieldHeight) {
  return {SunDotWidth(fieldHeight), kPlanetDot, MoonDiscRadius(fieldHeight), false, 3,
          kMoonClearance};
}

}  // namespace kestrava
