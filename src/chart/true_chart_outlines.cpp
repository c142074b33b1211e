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
    // Enough points for a smooth ring at its drawn size, and no more.
    const int points =
        std::clamp(static_cast<int>(across / kUnitsPerSide), kFewestPoints, kOutlinePoints);
    DrawSkyRing(chart, SkyCircle({place.Ra, place.Dec}, diameter, points), kNebulaColour, surface);
    if (across >= kLabelledOutline) {
      const std::string& name = object.OtherId.empty() ? object.Id : object.OtherId;
      surface.DrawText(centre->X + reach + kLabelOffset, centre->Y, name, kLabelColour);
    }
  }
}

}  // namespace kestrava
