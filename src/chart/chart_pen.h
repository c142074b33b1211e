#pragma once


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

// The dot width of a star of `magnitude` on a chart `fieldHeight` degrees high.
inline int StarDotWidth(double fieldHeight, double magnitude, bool legible) {
  return StarWidth(ChartStarStyle(fieldHeight, true, legible), magnitude);
}

}  // namespace kestrava
