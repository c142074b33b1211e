#include "chart/true_chart_stars.h"

#include <algorithm>
#include <cmath>

#include "astro/sky_places.h"
#include "chart/chart_frame.h"
#include "common/angles.h"
#include "common/number_text.h"

namespace kestrava {

namespace {

// The catalogue places of the surface's corners pushed out by the half unit
// a dot's place is rounded by and by `marginDeg` on the sky: a star that is
// drawn lies inside the quadrilateral they bound by more than that margin.
SkyQuadrilateral CatalogueCorners(const GnomonicChart& chart, const CatalogueFrame& catalogue,
                                  double marginDeg) {
  // The plane stretches the sky by at most 1 + r^2 at a distance r from its
  // centre (radians), and the pushed-out corners lie a little farther out.
  const double unitsPerRadian = UnitsPerRadian(chart);
  const double r = std::hypot(kChartCentreX, kChartCentreY) / unitsPerRadian;
  const double out = 0.5 + 2 * (1 + r * r) * DegreesToRadians(marginDeg) * unitsPerRadian;
  const ChartPoint corners[] = {{-out, -out},
                                {kChartWidth + out, -out},
                                {kChartWidth + out, kChartHeight + out},
                                {-out, kChartHeight + out}};
  SkyQuadrilateral quadrilateral;
  for (int k = 0; k < 4; ++k) {
    const SkyPosition drawn = ChartToSky(chart, corners[k]);
    const J2000Place place = catalogue.CatalogueOf(DrawnPlace{drawn.Ra, drawn.Dec});
    quadrilateral.Corners[k] = DirectionOf(DegreesToRadians(place.Ra), DegreesToRadians(place.Dec));
  }
  return quadrilateral;
}

}  // namespace

StarPassResult PlotTrueChartStars(const SkyStarIndex& index, const GnomonicChart& chart,
                                  const CatalogueFrame& catalogue, int baseWidth, bool colour,
                                  Surface& surface, std::vector<PlottedStar>& plotted,
                                  TrueStarScratch& scratch) {
  StarPassResult result;
  result.Opened = index.Opened();
  std::vector<std::int32_t>& records = scratch.Records;
  records.clear();
  // The chart is centred in the drawn frame (of date under the true method);
  // the index holds catalogue places, so the stars are chosen around the
  // catalogue place under the centre, in the rectangle of the surface's
  // corners taken to the catalogue. Across one field the step of date moves
  // stars against each other by far less than the margin.
  constexpr double kStepMarginDeg = 0.01;
  const SkyPosition& centre = chart.Plane.Centre();
  const J2000Place around = catalogue.CatalogueOf(DrawnPlace{centre.Ra, centre.Dec});
  result.RecordsRead =
      index
          .SelectRecords({around.Ra, around.Dec, ChartFieldRadius(chart) + kStepMarginDeg},
                         CatalogueCorners(chart, catalogue, kStepMarginDeg), records)
          .RecordsRead;
  // The index's unit vectors, stepped to the drawn frame a batch at a time:
  // the projection is then a few multiplications, and no star needs its
  // angles of date unless the readout asks for it. A batch's lists stay in
  // the processor's nearest cache.
  constexpr size_t kBatch = 512;
  std::vector<Vector3>& axes = scratch.DrawnAxes;
  for (size_t first = 0; first < records.size(); first += kBatch) {
    const size_t count = std::min(kBatch, records.size() - first);
    axes.clear();
    scratch.Dots.clear();
    for (size_t i = first; i < first + count; ++i) {
      const StarAxis& axis = index.Axis(records[i]);
      axes.push_back({axis[0], axis[1], axis[2]});
    }
    catalogue.StepAll(axes, axes);
    for (size_t i = 0; i < count; ++i) {
      const auto point = DirectionToChart(chart, axes[i]);
      if (!point) continue;
      const double x = MakeWhole(point->X);
      const double y = MakeWhole(point->Y);
      if (!OnChart(x, y)) continue;
      AddChartStar(index.Star(records[first + i]), x, y, baseWidth, colour, scratch.Dots, plotted);
    }
    surface.DrawDots(scratch.Dots);
  }
  return result;
}

}  // namespace kestrava
