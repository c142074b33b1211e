#pragma once

#include <cstdint>
#include <vector>

#include "catalog/sky_star_index.h"
#include "chart/chart_stars.h"
#include "chart/gnomonic_chart.h"
#include "common/sky_snapshot.h"
#include "common/surface.h"

namespace kestrava {

// The true chart's scratch lists of one star pass, kept by the caller between
// redraws so that a redraw allocates nothing.
struct TrueStarScratch {
  std::vector<std::int32_t> Records;  // the index's records selected
  std::vector<Vector3> DrawnAxes;     // a batch of their unit vectors in the drawn frame
  std::vector<RoundDot> Dots;         // the dots of that batch's stars drawn
};

// The star step of the true chart for one star file: the index's stars of
// the chart's circle that fall on the surface, edges included, drawn at
// their projected places in one pass (the projection has no seam at 0 h or
// at a pole), each at the place `catalogue` takes it to, and appended to `plotted`, in the classic
// chart's pen widths and colours (AddChartStar).
StarPassResult PlotTrueChartStars(const SkyStarIndex& index, const GnomonicChart& chart,
                                  const CatalogueFrame& catalogue, int baseWidth, bool colour,
                                  Surface& surface, std::vector<PlottedStar>& plotted,
                                  TrueStarScratch& scratch);

}  // namespace kestrava
