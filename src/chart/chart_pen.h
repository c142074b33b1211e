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

}  // namespace kestrava
