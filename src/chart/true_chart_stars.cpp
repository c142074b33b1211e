#include "chart/true_chart_stars.h"

#include <cmath>

#include "astro/quick_angles.h"
#include "chart/chart_frame.h"
#include "common/angles.h"
#include "common/number_text.h"

namespace kestrava {

StarPassResult PlotTrueChartStars(const SkyStarIndex& index, const GnomonicChart& chart,
                                  const CatalogueFrame& catalogue, int baseWidth, bool colour,
                                  Surface& surface, std::vector<PlottedStar>& plotted,
                                  std::vector<ChartStar>& stars) {
  StarPassResult result;
  result.Opened = index.Opened();
  stars.clear();
  // The chart is centred in the drawn frame (of date under the true method);
  // the index holds catalogue places, so the stars are chosen around the
  // catalogue place under the centre. Across one field the step of date moves
  // stars against each other by far less than the margin.
  constexpr double kStepMarginDeg = 0.01;
  const SkyPosition& centre = chart.Plane.Centre();
  const J2000Place around = catalogue.CatalogueOf(DrawnPlace{centre.Ra, centre.Dec});
  result.RecordsRead =
      index.Select({around.Ra, around.Dec, ChartFieldRadius(chart) + kStepMarginDeg}, stars)
          .RecordsRead;
  for (const ChartStar& star : stars) {
    // As unit vectors: the step of date and the projection are then a few
    // multiplications, and only a star that is drawn needs its angles back.
    const Vector3 catalogueDirection = DirectionOfDegrees(star.Ra, star.Dec);
    Vector3 direction = catalogueDirection;
    catalogue.Step(direction);
    const auto point = DirectionToChart(chart, direction);
    if (!point) continue;
    const double x = MakeWhole(point->X);
    const double y = MakeWhole(point->Y);
    if (!OnChart(x, y)) continue;
    ChartStar drawn = star;
    if (catalogue.OfDate()) {
      AnglesNear(direction, star.Ra, star.Dec, catalogueDirection, drawn.Ra, drawn.Dec);
    }
    PlotChartStar(drawn, x, y, baseWidth, colour, surface, plotted);
  }
  return result;
}

}  // namespace kestrava
