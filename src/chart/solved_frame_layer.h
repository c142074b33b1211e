#pragma once

#include "common/solved_frame.h"
#include "common/surface.h"
#include "layers/projector.h"

namespace kestrava {

// The solved frame: the camera's frame where a solved picture showed it, its
// sides as great circles at its solved angle in light cyan, and a tick out
// of the middle of its top side a tenth of its height long, so that a frame
// turned half a turn does not look the same. Drawn beside the frame the
// mount claims; nothing when its centre is not shown.
void DrawSolvedFrame(const Projector& projector, const SolvedFrame& frame, Surface& surface);

}  // namespace kestrava
