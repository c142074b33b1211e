#pragma once

#include <string>

#include "astro/time_base.h"
#include "common/moon_phase_figure.h"
#include "common/shared_values.h"
#include "common/surface.h"
#include "horizon/view_projection.h"

namespace kestrava {

// Planets, Sun and Moon of the displayed instant. Computes the positions of
// slots 1..10 into the shared BodyRa and BodyDec (degrees), draws each planet
// above the horizon as a light yellow dot (10 pixels for the Sun, 5 for the
// rest) with its name, and the Moon above the horizon as its phase figure with
// "Moon" and its age; only then is the shared MoonAge (days) recomputed, so a
// Moon below the horizon leaves it as it was. Runs ComputeMjd on `time`, whose
// date, time and longitude fields must be set.
void DrawBodies(TimeBase& time, double latitudeRad, const ViewState& view, SharedValues& shared,
                Surface& surface);

// The horizon view's Moon phase figure centred on the whole point (cx, cy):
// 27 light yellow lines of a disc of radius 13 units.
void DrawMoonPhase(double cx, double cy, double moonAge, Surface& surface);

}  // namespace kestrava
