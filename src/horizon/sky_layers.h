#pragma once

#include <vector>

#include "catalog/star_tables.h"
#include "common/surface.h"
#include "horizon/sky_frame.h"

namespace kestrava {

// Every segment whose two ends are both above the horizon, in magenta with
// the pen width 1; a segment is never clipped at the horizon.
void DrawConstellationLines(const SkyFrame& sky, const std::vector<ConstellationSegment>& lines,
                            Surface& surface);

// Diameter in pixels of a star's dot: magnitudeLimit + 1 - floor(magnitude +
// 0.5), so in the whole-sky view (limit 4) magnitude 4.0 gives 1 and -1.5
// gives 6. Only called for magnitudes not fainter than the limit.
int StarDotDiameter(double magnitude, double magnitudeLimit);

// The catalogue's colour field as a palette index; a value that is no index
// 0..15 draws light grey.
int StarColourIndex(double colour);

// The stars of the table not fainter than magnitudeLimit and above the
// horizon, as dots sized by StarDotDiameter, in their catalogue colour or, when
// catalogueColours is false, all light grey. The table's first row is never
// drawn.
void DrawStars(const SkyFrame& sky, const std::vector<StarRow>& stars, double magnitudeLimit,
               bool catalogueColours, Surface& surface);

}  // namespace kestrava
