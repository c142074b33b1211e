#pragma once

#include <string>

#include "astro/time_base.h"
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

// The Moon's phase figure centred on the whole point (cx, cy): 27 horizontal
// light yellow lines of a disc of radius 13 units, lit from the right-hand
// edge while the age (days, 0..29.4) is below 14.7 and shrinking towards the
// left-hand edge after it; half lit on the right at 7.35, on the left at 22.05.
void DrawMoonPhase(double cx, double cy, double moonAge, Surface& surface);

// "Moon", a blank and the age in days made whole: "Moon 14" for 13.6.
std::string MoonLabel(double moonAge);

}  // namespace kestrava
