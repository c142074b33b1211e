#pragma once

#include "common/surface.h"
#include "horizon/sky_frame.h"

namespace kestrava {

// Altitude circles every 10 degrees from 80 down to 10, azimuth spokes every
// 10 degrees from altitude 81 to the horizon, both in gridColour, then the
// celestial equator in red as one-degree chords above the horizon. The fill
// style must be solid: the circles are filled black, largest first, so they
// leave rings.
void DrawSkyGrid(const SkyFrame& sky, int gridColour, Surface& surface);

// The grid's two parts: the circles and spokes, which depend on the view
// alone, and the equator, which moves with the sky.
void DrawAltitudeAzimuthGrid(const ViewState& view, int gridColour, Surface& surface);
void DrawCelestialEquator(const SkyFrame& sky, Surface& surface);

}  // namespace kestrava
