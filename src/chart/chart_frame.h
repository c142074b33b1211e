#pragma once

#include <vector>

#include "common/surface.h"

namespace kestrava {

// The chart surface: 7000 by 5500 drawing units, right ascension growing to
// the left and declination upwards, the same scale on both axes.
inline constexpr SurfaceSize kChartSurfaceSize{7000, 5500};
inline constexpr double kChartWidth = kChartSurfaceSize.width;
inline constexpr double kChartHeight = kChartSurfaceSize.height;
inline constexpr double kChartCentreX = kChartWidth / 2;
inline constexpr double kChartCentreY = kChartHeight / 2;

// The chart's height in degrees: 40 when it opens, zoomed within 1.7..50.
inline constexpr double kOpeningChartField = 40;
inline constexpr double kNarrowestChartField = 1.7;
inline constexpr double kWidestChartField = 50;

// The sky a chart (or one pass of it) covers, in degrees.
struct ChartFrame {
  double ChartLeftRa = 0;     // right ascension at x = 0
  double ChartRightRa = 0;    // right ascension at x = 7000
  double ChartTopDec = 0;     // declination at y = 0
  double ChartBottomDec = 0;  // declination at y = 5500
  float ChartScale = 0;       // drawing units per degree on both axes
  double FieldHeight = 0;     // degrees of declination from top to bottom
};

// The frame around a centre (right ascension and declination in degrees) for
// a field `fieldHeight` degrees high; the chart is 70/55 of that wide.
ChartFrame MakeChartFrame(double centreRa, double centreDec, double fieldHeight);

// The passes that draw a frame: one when it lies within 0..360 degrees of
// right ascension, two when it crosses 0 h, each with right ascensions inside
// 0..360 and x measured from its own left edge, so that every object falls in
// exactly one pass at its true place.
std::vector<ChartFrame> ChartPasses(const ChartFrame& frame);

// Drawing position of a right ascension and a declination, made whole.
double ChartX(const ChartFrame& frame, double ra);
double ChartY(const ChartFrame& frame, double dec);

// Whether a whole position lies on the chart, edges included.
inline bool OnChart(double x, double y) {
  return x >= 0 && x <= kChartWidth && y >= 0 && y <= kChartHeight;
}

}  // namespace kestrava
