#pragma once

#include <vector>

#include "astro/tangent_plane.h"

namespace kestrava {

// The plane touching the sky at a centre with its axes turned to a position
// angle: one along the angle (degrees east of north), the other 90 degrees
// east of it, as a camera's frame or a galaxy's axes lie.
class TurnedPlane {
 public:
  TurnedPlane(const SkyPosition& centre, double positionAngleDeg);
  // The place `along` and `across` those axes on the plane, in units of the
  // sphere's radius.
  SkyPosition ToSky(double along, double across) const;

 private:
  TangentPlane plane_;
  TangentOffset along_;
  TangentOffset across_;
};

// Points around a deep-sky object's outline enough for a smooth ring at any
// chart size.
inline constexpr int kOutlinePoints = 72;

// The outline of an ellipse on the sky, the shape a galaxy of these axes
// (full lengths, degrees) shows in a camera pointed at it: its major axis
// turned `positionAngleDeg` east of north. `points` places on the sky, evenly
// spaced around it from the north end of the major axis at position angle 0,
// the first not repeated at the end; drawn through a projection, consecutive
// points (and the last with the first) are joined.
std::vector<SkyPosition> SkyEllipse(const SkyPosition& centre, double majorAxisDeg,
                                    double minorAxisDeg, double positionAngleDeg,
                                    int points = kOutlinePoints);

// A circle on the sky `diameterDeg` across: a cluster, a nebula without a
// known shape, or the field of an eyepiece or finder.
std::vector<SkyPosition> SkyCircle(const SkyPosition& centre, double diameterDeg,
                                   int points = kOutlinePoints);

}  // namespace kestrava
