#include "chart/true_chart_stars.h"

#include <algorithm>
#include <cmath>

#include "astro/sky_places.h"
#include "chart/chart_frame.h"
#include "chart/true_chart_projector.h"
#include "common/angles.h"
#include "common/number_text.h"

namespace kestrava {

namespace {

// The catalogue places of the surface's corners pushed out by the half unit
// a dot's place is rounded by and by `marginDeg` on the sky: a star that is
// drawn lies inside the quadrilateral they bound by more than that margin.
SkyQuadrilateral CatalogueCorners(const TrueChartProjector& projector, double marginDeg) {
  const GnomonicChart& chart = projector.Chart();
  // The plane stretches the sky by at most 1 + r^2 at a distance r from its
  // centre (radians), and the pushed-out corners lie a little farther out.
  const double unitsPerRadian = UnitsPerRadian(chart);
  const double r = std::hypot(kChartCentreX, kChartCentreY) / unitsPerRadian;
  const double out = 0.5 + 2 * (1 + r * r) * DegreesToRadians(marginDeg) * unitsPerRadian;
  const ViewPoint corners[] = {{-out, -out},
                               {kChartWidth + out, -out},
                               {kChartWidth + out, kChartHeight + out},
                               {-out, kChartHeight + out}};
  SkyQuadrilateral quadrilateral;
  for (int k = 0; k < 4; ++k) {
    const J2000Place place = projector.Catalogue().CatalogueOf(*projector.Inverse(corners[k]));
    quadrilateral.Corners[k] = DirectionOf(place.RaRad(), place.DecRad());
  }
  return quadrilateral;
}

}  // namespace

StarPassResult PlotTrueChartStars(const SkyStarIndex& index, const TrueChartProjector& chart,
                                  double faintest, const StarStyle& style, Surface& surface,
                                  std::vector<PlottedStar>& plotted, TrueStarScratch& scratch) {
  StarPassResult result;
  result.Opened = index.Opened();
  std::vector<std::int32_t>& records = scratch.Records;
  records.clear();
  // The chart is centred in the drawn frame (of date under the true method);
  // the index holds catalogue places, so the stars are chosen around the
  // catalogue place under the centre, in the rectangle of the surface's
  // corners taken to the catalogue. Across one field the step of date moves
  // stars against each other by far less than the margin; their own motions
  // move them at most by the fastest star's since the catalogue's epoch, and
  // their parallax by under a thousandth of a degree.
  constexpr double kStepMarginDeg = 0.01;
  const CatalogueFrame& catalogue = chart.Catalogue();
  const double marginDeg = kStepMarginDeg + 0.001 +
                           std::fabs(catalogue.YearsFromJ2000()) * index.FastestMotionDeg();
  const SkyPosition& centre = chart.Chart().Plane.Centre();
  const J2000Place around = catalogue.CatalogueOf(DrawnPlace{centre.Ra, centre.Dec});
  result.RecordsRead =
      index
          .SelectRecords({around.Ra, around.Dec, ChartFieldRadius(chart.Chart()) + marginDeg},
                         CatalogueCorners(chart, marginDeg), faintest, records)
          .RecordsRead;
  // The index's unit vectors, moved to the instant, go to the projector a
  // batch at a time; a star is decoded only when it shows, at its place of
  // the instant in the catalogue's frame.
  StarScratch& batch = scratch.Batch;
  auto moved = [&](std::int32_t record) {
    Vector3 axis;
    StarMotion motion;
    index.AxisAndMotion(record, axis, motion);
    catalogue.Move(motion, axis);
    return axis;
  };
  for (size_t first = 0; first < records.size(); first += kStarBatch) {
    const size_t count = std::min(kStarBatch, records.size() - first);
    batch.Axes.clear();
    for (size_t i = first; i < first + count; ++i) batch.Axes.push_back(moved(records[i]));
    batch.Points.resize(count);
    chart.ForwardAxes(batch.Axes, batch.Points);
    DrawShownStars(
        batch.Points,
        [&](size_t i) {
          ChartStar star = index.Star(records[first + i]);
          if (index.HoldsMotions()) {
            const J2000Place place = PlaceOf<J2000Place>(moved(records[first + i]));
            star.Ra = place.Ra;
            star.Dec = place.Dec;
          }
          return star;
        },
        style, surface, &plotted, batch.Dots);
  }
  return result;
}

}  // namespace kestrava
