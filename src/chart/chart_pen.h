#pragma once

#include <algorithm>
#include <cmath>

#include "layers/star_layer.h"

namespace kestrava {

// Below a field of 10 degrees the faint file is read and every star is drawn
// three pixels wider.
inline constexpr double kFaintField = 10;
inline constexpr int kWideFieldBaseWidth = 8;
inline constexpr int kNarrowFieldBaseWidth = 11;

// How a chart `fieldHeight` degrees high draws its stars.
inline StarStyle ChartStarStyle(double fieldHeight, bool colour, bool legible) {
  const double base = fieldHeight < kFaintField ? kNarrowFieldBaseWidth : kWideFieldBaseWidth;
  return {base, colour, legible};
}

// The faintest magnitude the true chart draws from STAR4.BIN: the classic
// bright file's 6.5 on wide fields, 10 at 10 degrees and one magnitude more
// each time the field halves, to 12 at 2.5 degrees and below.
inline double FaintestTrueChartStar(double fieldHeight) {
  if (fieldHeight >= kFaintField) return 6.5;
  return std::min(12.0, 10 + std::log2(kFaintField / fieldHeight));
}

// The dot width of a star of `magnitude` on a chart `fieldHeight` degrees high.
inline int StarDotWidth(double fieldHeight, double magnitude, bool legible) {
  return StarWidth(ChartStarStyle(fieldHeight, true, legible), magnitude);
}

}  // namespace kestrava
