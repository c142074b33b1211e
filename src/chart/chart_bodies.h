#pragma once

#include "chart/chart_frame.h"
#include "common/sky_snapshot.h"
#include "common/surface.h"

namespace kestrava {

// Draws the solar-system objects of the snapshot (the Moon with its phase),
// each with its name, when they fall on the pass's part of the chart, edges
// included.
void PlotChartBodies(const ChartFrame& pass, const SkySnapshot& sky, Surface& surface);

// Draws one object at a whole chart position with its name beside it, sized
// for a chart `fieldHeight` degrees high.
void PlotChartBody(const SolarSystemObject& body, double x, double y, double fieldHeight,
                   Surface& surface);

// Pen width of the Sun's dot in pixels: 10 for fields of 10 degrees and more,
// growing as the field narrows below that.
int SunDotWidth(double fieldHeight);

// Radius of the Moon's disc in drawing units: 70 for fields of 10 degrees and
// more, a fifth of a degree below that (5500 units per field height / 4.5).
int MoonDiscRadius(double fieldHeight);

}  // namespace kestrava
