#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "catalog/star_files.h"
#include "chart/classic_chart_projector.h"
#include "common/surface.h"
#include "layers/star_layer.h"

namespace kestrava {

// What one star pass did.
struct StarPassResult {
  bool Opened = false;
  std::int64_t RecordsRead = 0;
};

// The classic chart's stars of one file in one pass, through the star layer:
// the stars that show in the pass, edges included, appended to `plotted`; a
// record equal to the one before it is passed over. Reading starts at the
// first record of the right edge's degree and stops at the first record
// beyond the left edge or at the end record. When the pass's catalogue frame
// is of date, the strips read are widened by the step's reach (across 0 h
// and over a pole as needed), so that every star drawn in the pass is read.
// The file is opened here and closed before returning.
StarPassResult PlotZoneStars(const ZonedStarFile& file, const ClassicChartProjector& pass,
                             const StarStyle& style, Surface& surface,
                             std::vector<PlottedStar>& plotted, StarScratch& scratch);

}  // namespace kestrava
