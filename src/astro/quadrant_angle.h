#pragma once

namespace kestrava {

// Angle of the point (x, y) in radians, 0 < value <= 2*Pi, in single
// precision: arctan(y/x) brought into its quadrant, so that a point on the
// positive x axis gives 2*Pi, not 0. For x exactly 0 it gives the limit of
// the rule: Pi/2 for y > 0, 3*Pi/2 for y < 0, and 2*Pi for the origin.
float QuadrantAngle(double y, double x);

}  // namespace kestrava
