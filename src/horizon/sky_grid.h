#pragma once

#include "common/surface.h"
#include "horizon/view_projection.h"
#include "layers/projector.h"

namespace kestrava {

// The grid in two parts, the first of which depends on the view alone and
// the second moves with the sky. Altitude circles every 10 degrees from 80
// down to 10 and azimuth spokes every 10 degrees from altitude 81 to the
// horizon, both in gridColour; the fill style must be solid: the circles are
// filled black, largest first, so they leave rings.
void DrawAltitudeAzimuthGrid(const ViewState& view, int gridColour, Surface& surface);
// The celestial equator in red as one-degree chords above the horizon.
void DrawCelestialEquator(const Projector& sky, Surface& surface);

}  // namespace kestrava
