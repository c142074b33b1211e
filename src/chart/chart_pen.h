#pragma once

#include <cmath>

#include "layers/star_layer.h"

namespace kestrava {

// Below a field of 10 degrees the faint file is read and every star is drawn
// three pixels wider.
inline constexpr double kFaintField = 10;
inline constexpr int kWideFieldBaseWidth = 8;
inline constexpr int kNarrowFieldBaseWidth = 11;

// The dot width of a star of `magnitude` on a chart `fieldHeight` degrees high.
inline int StarDotWidth(double fieldHeight, double magnitude) {
  const int base = fieldHeight < kFaintField ? kNarrowFieldBaseWidth : kWideFieldBaseWidth;
  return DotWidth(base - std::floor(magnitude + 0.5));
}

}  // namespace kestrava
