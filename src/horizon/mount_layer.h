#pragma once

#include "common/mount_mark.h"
#include "common/surface.h"
#include "horizon/sky_frame.h"

namespace kestrava {

// The telescope's reticle on the horizon view, in surface units: a ring with
// ticks, the same size in both zooms so that it stays easy to find.
inline constexpr double kViewReticleRadius = 14;

// Draws the reticle where the telescope points when that lies above the
// horizon, and the camera's frame about it at the view's scale when all its
// corners do.
void DrawMountMark(const SkyFrame& sky, const MountMark& mark, Surface& surface);

}  // namespace kestrava
