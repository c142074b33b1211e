#pragma once

#include <span>
#include <vector>

#include "catalog/name_files.h"
#include "chart/gnomonic_chart.h"
#include "common/sky_snapshot.h"
#include "common/surface.h"

namespace kestrava {

// Draws a closed ring of places on the true chart, consecutive places (and the
// last with the first) joined by straight lines; a side with an end the plane
// does not reach is left out.
void DrawSkyRing(const GnomonicChart& chart, std::span<const SkyPosition> ring, int colour,
                 Surface& surface);

// Draws the deep-sky objects whose size is known at that size on the true
// chart, each at the place `catalogue` takes it to: an object too small to
// show as more than a dot, or fainter than the field shows (magnitude 10 at
// 50 degrees down to 14 at 1.7), or without a magnitude and unnamed, is left
// out, and the name is written beside one drawn large enough to carry it. An
// object with both axes and a position angle (most galaxies) is drawn as its
// ellipse, the major axis turned that angle from north at the object towards
// east; any other as the circle of its longest axis.
void PlotDeepSkyOutlines(std::span<const DeepSkyObject> objects, const GnomonicChart& chart,
                         const CatalogueFrame& catalogue, Surface& surface);

}  // namespace kestrava
