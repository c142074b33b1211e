/*
 * Carries places between the sky and the drawing surface by way of a tangent plane.
 * MakeGnomonicChart fixes the plane and the scale, and the conversions both ways read them from
 * the chart, so they stay inverse to each other.
 */
#include "chart/gnomonic_chart.h"

#include <cmath>

#include "chart/chart_frame.h"
#include "common/angles.h"

namespace kestrava {

namespace {

// Half the chart's height on the tangent plane, in units of the sphere's radius.
double HalfPlaneHeight(double fieldHeight) {
  return std::tan(DegreesToRadians(fieldHeight / 2));
}

}  // namespace

GnomonicChart MakeGnomonicChart(const SkyPosition& centre, double fieldHeight) {
  // For a field 90 degrees high the half height is tan 45 = 1, so a radian at the centre spans
  // kChartCentreY units.
  const double unitsPerRadian = kChartCentreY / HalfPlaneHeight(fieldHeight);
  return {TangentPlane(centre), unitsPerRadian / kDegreesPerRadian};
}

double TrueChartWidthDeg(double fieldHeight) {
  // The sides' ratio holds on the plane, not between angles: 90 degrees high on 7000 by 5500 is
  // about 103.7 wide, not 114.5.
  return 2 * RadiansToDegrees(std::atan(HalfPlaneHeight(fieldHeight) * kChartWidth / kChartHeight));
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
