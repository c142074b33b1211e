#pragma once

#include "common/mount_mark.h"
#include "common/surface.h"
#include "layers/projector.h"

namespace kestrava {

// The mount layer: the telescope's reticle of `reticleRadius` surface units
// where it points, when that shows, and the camera's frame about it at the
// view's scale, each side whose ends are both placed, as the stars are taken
// from its J2000 place.
void DrawMount(const Projector& projector, const MountMark& mark, double reticleRadius,
               Surface& surface);

}  // namespace kestrava
