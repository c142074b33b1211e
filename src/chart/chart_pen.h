#pragma once

#include <algorithm>
#include <cmath>

namespace kestrava {

// A pen width in pixels from a computed value: a dot is never thinner than
// one pixel, and a damaged record cannot ask for one wider than the chart's
// biggest dots.
inline int ChartPenWidth(double pixels) {
  constexpr double kWidest = 200;
  return std::isnan(pixels) ? 1 : static_cast<int>(std::clamp(pixels, 1.0, kWidest));
}

// Below a field of 10 degrees the faint file is read and every star is drawn
// three pixels wider.
inline constexpr double kFaintField = 10;
inline constexpr int kWideFieldBaseWidth = 8;
inline constexpr int kNarrowFieldBaseWidth = 11;

// The dot width of a star of `magnitude` on a chart `fieldHeight` degrees high.
inline int StarDotWidth(double fieldHeight, double magnitude) {
  const int base = fieldHeight < kFaintField ? kNarrowFieldBaseWidth : kWideFieldBaseWidth;
  return ChartPenWidth(base - std::floor(magnitude + 0.5));
}

}  // namespace kestrava
