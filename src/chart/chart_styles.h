#pragma once

#include "layers/body_layer.h"
#include "layers/mark_layer.h"

namespace kestrava {

// The chart's styles of the shared layers.

// Pen width of the Sun's dot in pixels: 10 for fields of 10 degrees and more,
// growing as the field narrows below that.
int SunDotWidth(double fieldHeight);

// Radius of the Moon's disc in drawing units: 70 for fields of 10 degrees and
// more, a fifth of a degree below that (5500 units per field height / 4.5).
int MoonDiscRadius(double fieldHeight);

// The bodies on a chart `fieldHeight` degrees high: planets 5 pixels across,
// the Sun and the Moon as above, every name beside the whole point, comets
// and asteroids fainter on wider fields, a planet's moons where they stand
// 150 units (some ten pixels) from it.
BodyStyle ChartBodyStyle(double fieldHeight);

// A mark's circle keeps its size in drawing units at every field: a third of a
// degree in radius at the widest. Only the names there are are written.
inline constexpr double kChartMarkRadius = 40;
inline MarkStyle ChartMarkStyle(int colour) {
  return {kChartMarkRadius, colour, false};
}

// The telescope's reticle on the chart, drawing units.
inline constexpr double kChartReticleRadius = 150;

}  // namespace kestrava
