#pragma once

#include "common/surface.h"
#include "horizon/view_projection.h"

namespace kestrava {

// First layer of every redraw: the light blue background, the black sky disc
// and the white compass letters. The zoomed view first turns by a pending
// press (ViewRotation from ClickDirection, 0..359); the whole-sky view always
// resets ViewRotation to 0. Leaves the pen width 1 and the fill colour black.
void DrawBackdropAndCompass(ViewState& view, Surface& surface);

// The sky disc: centre and radius of the view, outline and fill black.
void DrawSkyDisc(const ViewState& view, Surface& surface);

}  // namespace kestrava
