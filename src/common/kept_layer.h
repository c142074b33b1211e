#pragma once

#include <functional>
#include <vector>

#include "common/recording_surface.h"

namespace kestrava {

// The first layer of a picture when it depends on the view alone, not on the
// instant (the backdrop, the sky disc, the grid's rings and spokes): its
// operations recorded, beginning with a FillAll that covers whatever was there,
// and the surface's settings at its end. A surface may keep the picture of the
// last such layer and put it back when the same layer comes again.
struct KeptLayer {
  std::vector<DrawOp> Ops;
  int PenWidth = 1;
  FillStyle Fill = FillStyle::kTransparent;
  int FillColour = 0;
  friend bool operator==(const KeptLayer&, const KeptLayer&) = default;
};

// Records what `draw` draws on a surface of `target`'s size, whose letters
// `target` measures.
KeptLayer RecordLayer(const Surface& target, const std::function<void(Surface&)>& draw);

// Draws the layer's operations on `surface` one by one and leaves the
// surface's settings as the layer ends.
void PlayLayer(const KeptLayer& layer, Surface& surface);

}  // namespace kestrava
