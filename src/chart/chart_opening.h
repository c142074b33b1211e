#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "chart/chart_frame.h"

namespace kestrava {

// How a chart opens: the opening field, or an object framed.
struct ChartOpening {
  double FieldHeight = kOpeningChartField;  // degrees
  // Framing an object shows the nebulae, whatever the switch, and the
  // camera's frame when the optics give one.
  bool FramesObject = false;
  std::string ObjectName;  // the object framed, for the names of its pictures
};

// The chart that frames the object `name`, `majorArcmin` across (none for a
// point): a field three times its size, within the chart's narrowest and
// widest.
inline ChartOpening FramingOf(std::string name, std::optional<double> majorArcmin) {
  constexpr double kTimesTheObject = 3;
  const double field = kTimesTheObject * majorArcmin.value_or(0) / 60;
  return {std::clamp(field, kNarrowestChartField, kWidestChartField), true, std::move(name)};
}

}  // namespace kestrava
