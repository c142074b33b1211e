#pragma once

#include <istream>

#include "catalog/mark_file.h"
#include "chart/chart_frame.h"
#include "common/sky_snapshot.h"
#include "common/surface.h"

namespace kestrava {

// Reads the mark lines of an open mark file up to its end and draws each mark
// on the pass's part of the chart as an open circle in `colour` with its name
// beside it, at the place `catalogue` takes it to. Marks off the chart are
// skipped with their names. Returns what the reading found, for its message.
MarkReading PlotChartMarks(std::istream& in, const ChartFrame& pass,
                           const CatalogueFrame& catalogue, int colour, Surface& surface);

// Draws one mark at a whole chart position: its circle in `colour` and its name.
void PlotChartMark(const Mark& mark, double x, double y, int colour, Surface& surface);

}  // namespace kestrava
