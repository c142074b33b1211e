#pragma once

#include "chart/chart_frame.h"
#include "chart/gnomonic_chart.h"
#include "common/mount_mark.h"
#include "common/sky_snapshot.h"
#include "common/surface.h"

namespace kestrava {

// The telescope's reticle on the chart: a ring with four ticks around the
// place it points at, and the camera's frame about it at the chart's scale.
inline constexpr double kChartReticleRadius = 150;  // drawing units

// Draws the mark in one pass when its drawn place falls inside it, taking the
// J2000 place through the snapshot's catalogue frame as the stars are.
void PlotChartMount(const MountMark& mark, const ChartFrame& pass, const CatalogueFrame& catalogue,
                    Surface& surface);

// The same on the true chart, the frame's sides straight between its
// projected corners.
void PlotTrueChartMount(const MountMark& mark, const GnomonicChart& chart,
                        const CatalogueFrame& catalogue, Surface& surface);

}  // namespace kestrava
