#pragma once

#include <istream>

#include "catalog/mark_file.h"
#include "common/surface.h"
#include "horizon/sky_frame.h"

namespace kestrava {

// One mark above the horizon: a circle of radius 5 units at the whole point,
// outline in `colour`, filled with the current fill colour, and its name in
// light blue with its top left corner 5 units right of and below the point.
// A mark at or below the horizon draws nothing.
void PlotMark(const SkyFrame& sky, const Mark& mark, int colour, Surface& surface);

// Reads an open mark file from where it stands up to its end and plots every
// mark in file order; lines that are no marks are skipped. Returns what the
// reading found, for its message.
MarkReading PlotMarkFile(std::istream& in, int colour, const SkyFrame& sky, Surface& surface);

}  // namespace kestrava
