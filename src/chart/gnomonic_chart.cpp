#include "chart/gnomonic_chart.h"

#include <cmath>

#include "chart/chart_frame.h"
#include "common/angles.h"

namespace kestrava {

GnomonicChart MakeGnomonicChart(const SkyPosition& centre, double fieldHeight) {
  return {TangentPlane(centre), kChartHeight / fieldHeight};
}

std::optional<ViewPoint> SkyToChart(const GnomonicChart& chart, const SkyPosition& place) {
  return PointOfOffset(chart, chart.Plane.ToPlane(place));
}

SkyPosition ChartToSky(const GnomonicChart& chart, const ViewPoint& point) {
  const double units = UnitsPerRadian(chart);
  return chart.Plane.ToSky({(kChartCentreX - point.X) / units, (kChartCentreY - point.Y) / units});
}

double ChartFieldRadius(const GnomonicChart& chart) {
  return RadiansToDegrees(
      std::atan(std::hypot(kChartCentreX, kChartCentreY) / UnitsPerRadian(chart)));
}

}  // namespace kestrava
