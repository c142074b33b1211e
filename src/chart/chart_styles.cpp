#include "chart/chart_styles.h"

#include <cmath>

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
  // Comets and asteroids to magnitude 7 on a 90-degree chart, 11 (what an
  // import keeps to show) on fields of a few degrees.
  const double faintest = std::fmin(11, 7 + 4 * std::log10(90 / std::fmax(fieldHeight, 1.0)));
  constexpr double kTailUnits = 360;  // 7000 units across some 450 to 900 pixels
  // A planet's moon once its dot stands clear of its planet's: 5 pixels.
  constexpr double kMoonApartUnits = 75;
  return {SunDotWidth(fieldHeight), kPlanetDot, MoonDiscRadius(fieldHeight), false, faintest,
          kTailUnits, kMoonApartUnits};
}

}  // namespace kestrava
