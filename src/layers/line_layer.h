#pragma once

#include <span>
#include <vector>

#include "common/surface.h"
#include "layers/projector.h"

namespace kestrava {

// A line on the sky between two catalogue places.
struct SkySegment {
  J2000Place From;
  J2000Place To;
};

// The line layer: each segment whose ends are both placed, between their
// whole points in `colour` with the pen width 1; a segment is never clipped
// at the horizon. A segment that starts where the one before it ended (the
// equator, a constellation's figure) has that end projected once.
void DrawSegments(const Projector& projector, std::span<const SkySegment> segments, int colour,
                  Surface& surface);

// A closed ring of places (an outline, a frame), each projected near the one
// before so that the ring stays whole across a seam.
void ProjectRing(const Projector& projector, std::span<const J2000Place> ring,
                 std::vector<Projected>& points);
void ProjectRing(const Projector& projector, std::span<const DrawnPlace> ring,
                 std::vector<Projected>& points);

// Draws a projected ring: consecutive points, and the last with the first,
// joined by straight lines in `colour` with the pen width 1 where both are
// placed.
void DrawRing(std::span<const Projected> points, int colour, Surface& surface);

}  // namespace kestrava
