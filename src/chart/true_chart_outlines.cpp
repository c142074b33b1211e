#include "chart/true_chart_outlines.h"

#include <algorithm>
#include <cmath>

#include "chart/chart_colours.h"
#include "chart/chart_frame.h"
#include "chart/sky_outline.h"

namespace kestrava {

namespace {

// An outline under this many drawing units across (two pixels of the window)
// would be a dot: it is left out.
constexpr double kSmallestOutline = 30;
// An outline this many drawing units across carries its name.
constexpr double kLabelledOutline = 150;
constexpr double kLabelOffset = 5;
// Points farther out than this from the chart are not joined: the plane runs
// off towards infinity near 90 degrees from the centre.
constexpr double kFarthestPoint = 1e6;
// A ring gets a side for about every this many drawing units across.
constexpr double kUnitsPerSide = 20;
constexpr int kFewestPoints = 12;
static_assert(kFewestPoints % 4 == 0 && kOutlinePoints % 4 == 0);
// The most a catalogue place moves to its drawn place between 1900 and 2100,
// degrees: precession, nutation and aberration.
constexpr double kCatalogueDrift = 2;

bool Near(const ChartPoint& point) {
  return std::fabs(point.X) < kFarthestPoint && std::fabs(point.Y) < kFarthestPoint;
}

// The faintest object drawn: magnitude 10 on the widest chart, 14 on the
// narrowest, between them evenly in the logarithm of the field.
double FaintestShown(double fieldHeight) {
  return 10 + 4 * std::log(kWidestChartField / fieldHeight) /
                  std::log(kWidestChartField / kNarrowestChartField);
}

// An object without a magnitude (most dark and faint bright nebulae) is drawn
// only when it has a second designation or a common name, as the well-known
// ones have; the rest would cover the Milky Way in rings.
bool Shown(const DeepSkyObject& object, double faintest) {
  if (!object.Magnitude) return !object.OtherId.empty() || !object.CommonName.empty();
  return *object.Magnitude <= faintest;
}

// The outline on the sky about the object's catalogue place: the ellipse of
// its axes turned to its position angle when both are known, else the circle
// of its longest axis, which shows whether it fits a frame whichever way it
// lies.
std::vector<SkyPosition> CatalogueOutline(const DeepSkyObject& object, int points) {
  const SkyPosition centre{object.RaJ2000, object.DecJ2000};
  const double major = *object.MajorArcmin / 60;
  if (object.MinorArcmin && object.PositionAngle) {
    return SkyEllipse(centre, major, *object.MinorArcmin / 60, *object.PositionAngle, points);
  }
  return SkyCircle(centre, major, points);
}

}  // namespace

void DrawSkyRing(const GnomonicChart& chart, std::span<const SkyPosition> ring, int colour,
                 Surface& surface) {
  surface.SetPenWidth(1);
  for (size_t i = 0; i < ring.size(); ++i) {
    const auto from = SkyToChart(chart, ring[i]);
    const auto to = SkyToChart(chart, ring[(i + 1) % ring.size()]);
    if (!from || !to || !Near(*from) || !Near(*to)) continue;
    surface.DrawLine(from->X, from->Y, to->X, to->Y, colour);
  }
}

void PlotDeepSkyOutlines(std::span<const DeepSkyObject> objects, const GnomonicChart& chart,
                         const CatalogueFrame& catalogue, Surface& surface) {
  const double centreDec = chart.Plane.Centre().Dec;
  const double fieldRadius = ChartFieldRadius(chart);
  const double faintest = FaintestShown(kChartHeight / chart.Scale);
  for (const DeepSkyObject& object : objects) {
    if (!object.MajorArcmin || !Shown(object, faintest)) continue;
    const double diameter = *object.MajorArcmin / 60;
    const double across = diameter * chart.Scale;
    if (across < kSmallestOutline) continue;
    // Most of the catalogue lies outside the chart's band of declination.
    if (std::fabs(object.DecJ2000 - centreDec) > fieldRadius + diameter + kCatalogueDrift) {
      continue;
    }
    const DrawnPlace place = catalogue.Drawn(J2000Place{object.RaJ2000, object.DecJ2000});
    const auto centre = SkyToChart(chart, {place.Ra, place.Dec});
    if (!centre) continue;
    // Only an outline reaching the chart is drawn.
    const double reach = across / 2;
    if (centre->X < -reach || centre->X > kChartWidth + reach || centre->Y < -reach ||
        centre->Y > kChartHeight + reach) {
      continue;
    }
    // Enough points for a smooth ring at its drawn size, and no more; a
    // multiple of four, so that an ellipse passes through the ends of both
    // axes. The outline is laid out in the catalogue's frame, where the
    // position angle is measured, and each point taken to its drawn place like
    // a star.
    const int points =
        std::clamp(static_cast<int>(across / kUnitsPerSide) / 4 * 4, kFewestPoints, kOutlinePoints);
    std::vector<SkyPosition> ring = CatalogueOutline(object, points);
    for (SkyPosition& point : ring) {
      const DrawnPlace drawn = catalogue.Drawn(J2000Place{point.Ra, point.Dec});
      point = {drawn.Ra, drawn.Dec};
    }
    DrawSkyRing(chart, ring, kNebulaColour, surface);
    if (across >= kLabelledOutline) {
      // The name stands just right of the outline, level with its centre: a
      // turned ellipse may end well short of its half major axis there.
      double right = centre->X;
      for (const SkyPosition& point : ring) {
        if (const auto drawn = SkyToChart(chart, point); drawn && Near(*drawn)) {
          right = std::max(right, drawn->X);
        }
      }
      const std::string& name = object.OtherId.empty() ? object.Id : object.OtherId;
      surface.DrawText(right + kLabelOffset, centre->Y, name, kLabelColour);
    }
  }
}

}  // namespace kestrava
