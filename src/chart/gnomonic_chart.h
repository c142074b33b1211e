#pragma once

#include <optional>

#include "astro/tangent_plane.h"
#include "chart/chart_frame.h"
#include "common/angles.h"
#include "layers/projector.h"

namespace kestrava {

// The true chart: the sky projected on the plane touching it at the chart's
// centre, as a camera on a telescope records it. North is up at the centre and
// east on the left; great circles are straight lines; the scale is the same
// on both axes and right at the centre, at any declination, poles included.
struct GnomonicChart {
  TangentPlane Plane;
  double Scale = 0;  // drawing units per degree at the centre
};

// The chart about a centre on the 7000 by 5500 surface whose top and bottom
// edges, through the centre, lie `fieldHeight` degrees apart on the sky: the
// plane's height is 2 tan(fieldHeight / 2).
GnomonicChart MakeGnomonicChart(const SkyPosition& centre, double fieldHeight);

// The angle on the sky between the left and right edges, through the centre,
// of a true chart `fieldHeight` degrees high, degrees.
double TrueChartWidthDeg(double fieldHeight);

// Where a place is drawn; nothing for a place 90 degrees or more from the
// centre (it has no point on the plane).
std::optional<ViewPoint> SkyToChart(const GnomonicChart& chart, const SkyPosition& place);
// Drawing units per unit of the tangent plane (a radian at the centre).
inline double UnitsPerRadian(const GnomonicChart& chart) {
  return chart.Scale * kDegreesPerRadian;
}

// The point of a place on the tangent plane: east (Xi) to the left and north
// (Eta) up, y growing downwards.
inline std::optional<ViewPoint> PointOfOffset(const GnomonicChart& chart,
                                              const std::optional<TangentOffset>& offset) {
  if (!offset) return std::nullopt;
  const double units = UnitsPerRadian(chart);
  return ViewPoint{kChartCentreX - offset->Xi * units, kChartCentreY - offset->Eta * units};
}
// Where a place given as a unit vector of the drawn frame is drawn: inline,
// for the thousands of stars of a chart.
inline std::optional<ViewPoint> DirectionToChart(const GnomonicChart& chart,
                                                 const Vector3& direction) {
  return PointOfOffset(chart, chart.Plane.DirectionToPlane(direction));
}

// The place drawn at a chart point: the inverse of SkyToChart.
SkyPosition ChartToSky(const GnomonicChart& chart, const ViewPoint& point);

// The angular radius in degrees of the smallest circle about the centre that
// holds the whole chart surface: its corners lie on it.
double ChartFieldRadius(const GnomonicChart& chart);

}  // namespace kestrava
