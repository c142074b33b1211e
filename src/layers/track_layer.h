#pragma once

#include <span>

#include "common/sky_track.h"
#include "common/surface.h"
#include "layers/projector.h"

namespace kestrava {

// The tracks layer: each track's places joined through the line layer in
// `colour`, its name written a quarter along the part the view shows.
void DrawTracks(const Projector& projector, std::span<const SkyTrack> tracks, int colour,
                Surface& surface);

}  // namespace kestrava
