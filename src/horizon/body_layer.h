#pragma once

#include "common/surface.h"
#include "horizon/sky_frame.h"

namespace kestrava {

// The solar-system objects of the snapshot: each above the horizon as a light
// yellow dot (10 pixels for the Sun, 5 for the rest) with its name, and then
// the Moon above the horizon as its phase figure with "Moon" and its age.
void DrawBodies(const SkyFrame& sky, Surface& surface);

// The horizon view's Moon phase figure centred on the whole point (cx, cy):
// 27 light yellow lines of a disc of radius 13 units.
void DrawMoonPhase(double cx, double cy, double moonAge, Surface& surface);

}  // namespace kestrava
