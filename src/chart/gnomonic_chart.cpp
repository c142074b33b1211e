#include "chart/gnomonic_chart.h"

#include <cmath>

#include "chart/chart_frame.h"
#include "common/angles.h"

namespace kestrava {

namespace {

// Drawing units per unit of the tangent plane (a radian at the centre).
double UnitsPerRadian(const GnomonicChart& chart) {
  return chart.Scale * RadToDeg;
}

// East (Xi) to the left and north (Eta) up, y growing downwards.
std::optional<ChartPoint> PointOf(const GnomonicChart& chart,
                                  const std::optional<TangentOffset>& offset) {
  if (!offset) return std::nullopt;
  const double units = UnitsPerRadian(chart);
  return ChartPoint{kChartCentreX - offset->Xi * units, kChartCentreY - offset->Eta * units};
}

}  // namespace

GnomonicChart MakeGnomonicChart(const SkyPosition& centre, double fieldHeight) {
  return {TangentPlane(centre), kChartHeight / fieldHeight};
}

std::optional<ChartPoint> SkyToChart(const GnomonicChart& chart, const SkyPosition& place) {
  return PointOf(chart, chart.Plane.ToPlane(place));
}

std::optional<ChartPoint> DirectionToChart(const GnomonicChart& chart, const Vector3& direction) {
  return PointOf(chart, chart.Plane.DirectionToPlane(direction));
}

SkyPosition ChartToSky(const GnomonicChart& chart, const ChartPoint& point) {
  const double units = UnitsPerRadian(chart);
  return chart.Plane.ToSky({(kChartCentreX - point.X) / units, (kChartCentreY - point.Y) / units});
}

double ChartFieldRadius(const GnomonicChart& chart) {
  return std::atan(std::hypot(kChartCentreX, kChartCentreY) / UnitsPerRadian(chart)) * RadToDeg;
}

}  // namespace kestrava
