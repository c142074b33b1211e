#pragma once

#include "common/surface.h"
#include "horizon/view_projection.h"

namespace kestrava {

// First layer of every redraw: the light blue background, the black sky disc
// and the white compass letters, turned with the zoomed view. Leaves the pen
// width 1 and the fill colour black.
void DrawBackdropAndCompass(const ViewState& view, Surface& surface);

// The sky disc: centre and radius of the view, outline and fill black.
void DrawSkyDisc(const ViewState& view, Surface& surface);

}  // namespace kestrava
