#pragma once

#include <cstdint>
#include <vector>

#include "catalog/sky_star_index.h"
#include "chart/chart_stars.h"
#include "chart/true_chart_projector.h"
#include "common/surface.h"
#include "layers/star_layer.h"

namespace kestrava {

// The true chart's scratch lists of one star pass, kept by the caller between
// redraws so that a redraw allocates nothing.
struct TrueStarScratch {
  std::vector<std::int32_t> Records;  // the index's records selected
  StarScratch Batch;                  // a batch of them, projected and drawn
};

// The star step of the true chart for one star file, through the star layer:
// the index's stars of the chart's circle that show on it, edges included,
// drawn at their projected places in one pass (the projection has no seam at
// 0 h or at a pole), each at the place the chart's catalogue frame takes it
// to after its space motion to the chart's instant, and appended to
// `plotted` at that place; of a file kept brightest first, only the stars of
// magnitude `faintest` or brighter.
StarPassResult PlotTrueChartStars(const SkyStarIndex& index, const TrueChartProjector& chart,
                                  double faintest, const StarStyle& style, Surface& surface,
                                  std::vector<PlottedStar>& plotted, TrueStarScratch& scratch);

}  // namespace kestrava
