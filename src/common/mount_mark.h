#pragma once

#include <array>
#include <optional>

#include "common/sky_snapshot.h"
#include "common/surface.h"

namespace kestrava {

// The sky a camera's sensor covers, degrees along its width and its height.
struct FrameSize {
  double WidthDeg = 0;
  double HeightDeg = 0;
};

// Where a telescope points, as the views draw it: plain data copied from the
// device link, so no view knows of a device.
struct MountMark {
  J2000Place Place;  // degrees
  bool Slewing = false;
  // The camera's frame around the place, when its size is known.
  std::optional<FrameSize> CameraFrame;
};

// The corners of a frame centred on a place, its width along the right
// ascension and its top side to the north (a frame of a degree or two, so the
// sides are taken as straight): top left, top right, bottom right, bottom
// left as a view with east on the left shows them.
std::array<J2000Place, 4> FrameCornersAround(J2000Place centre, FrameSize frame);

// The reticle both views draw at the telescope's place: a ring of `radius`
// surface units with four ticks as long, light red at rest and light green
// while the mount slews.
void DrawReticle(const MountMark& mark, double x, double y, double radius, Surface& surface);

}  // namespace kestrava
