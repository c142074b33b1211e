/*
 * Draws the telescope's reticle, with the camera's outline when the mark has one, on either kind
 * of chart. Both versions take the mark through the catalogue frame first and leave early when it
 * is off their part of the sky. They differ in the outline: the classic chart adds plain offsets
 * to the drawn centre, while the true chart converts and projects the corners.
 */
#include "chart/chart_mount.h"

#include <cmath>

#include "chart/chart_colours.h"
#include "chart/true_chart_outlines.h"

namespace kestrava {

namespace {

// The right ascension of a corner east of the centre, in degrees, across 0 h.
double EastOf(double cornerRa, double centreRa) {
  // The remainder lies within -180..180, so a corner at 0.2 with the centre at 359.8 is 0.4
  // degrees east, not 359.6 west.
  return std::remainder(cornerRa - centreRa, 360.0);
}

}  // namespace

void PlotChartMount(const MountMark& mark, const ChartFrame& pass, const CatalogueFrame& catalogue,
                    Surface& surface) {
  const DrawnPlace drawn = catalogue.Drawn(mark.Place);
  if (drawn.Ra < pass.ChartRightRa || drawn.Ra > pass.ChartLeftRa) return;
  const double x = ChartX(pass, drawn.Ra);
  const double y = ChartY(pass, drawn.Dec);
  surface.SetPenWidth(1);
  if (mark.CameraFrame) {
    const std::array<J2000Place, 4> corners = FrameCornersAround(mark.Place, *mark.CameraFrame);
    for (size_t i = 0; i < corners.size(); ++i) {
      const J2000Place& a = corners[i];
      const J2000Place& b = corners[(i + 1) % corners.size()];
      // East and north offsets are subtracted because x grows westward and y downward. At 137.5
      // units per degree, a corner 0.4 degrees east lies 55 units left of the centre.
      surface.DrawLine(x - EastOf(a.Ra, mark.Place.Ra) * pass.ChartScale,
                       y - (a.Dec - mark.Place.Dec) * pass.ChartScale,
                       x - EastOf(b.Ra, mark.Place.Ra) * pass.ChartScale,
                       y - (b.Dec - mark.Place.Dec) * pass.ChartScale, kCameraFrameColour);
    }
  }
  DrawReticle(mark, x, y, kChartReticleRadius, surface);
}

void PlotTrueChartMount(const MountMark& mark, const GnomonicChart& chart,
                        const CatalogueFrame& catalogue, Surface& surface) {
  const DrawnPlace drawn = catalogue.Drawn(mark.Place);
  const auto centre = SkyToChart(chart, {drawn.Ra, drawn.Dec});
  if (!centre || !OnChart(centre->X, centre->Y)) return;
  surface.SetPenWidth(1);
  if (mark.CameraFrame) {
    const std::array<J2000Place, 4> corners = FrameCornersAround(mark.Place, *mark.CameraFrame);
    std::array<SkyPosition, 4> ring;
    for (size_t i = 0; i < corners.size(); ++i) {
      const DrawnPlace corner = catalogue.Drawn(corners[i]);
      ring[i] = {corner.Ra, corner.Dec};
    }
    DrawSkyRing(chart, ring, kCameraFrameColour, surface);
  }
  DrawReticle(mark, centre->X, centre->Y, kChartReticleRadius, surface);
}

}  // namespace kestrava
