#pragma once

#include <string>

#include "common/surface.h"

namespace kestrava {

// Days from one new Moon to the next as the Moon's age counts them (not the
// 29.53-day synodic month).
inline constexpr double kMoonAgeCycle = 29.4;

// The Moon's phase figure, as both views draw it: 2 * radius + 1 horizontal
// lines of a disc centred on the whole point (cx, cy), each from the limb to
// the terminator ellipse. The lit part grows from the right-hand edge while
// the age (days, 0..29.4) is below 14.7 and shrinks towards the left-hand edge
// after it; half the disc is lit on the right at 7.35, on the left at 22.05.
// A row whose lit part is under half a pixel wide is left out, so a Moon of
// age about 0 shows nothing lit.
void DrawMoonPhaseFigure(double cx, double cy, int radius, double moonAge, int colour,
                         Surface& surface);

// "Moon", a blank and the age in days made whole: "Moon 14" for 13.6.
std::string MoonLabel(double moonAge);

}  // namespace kestrava
