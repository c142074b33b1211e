/*
 * Projects chains of sky places and joins neighbours with straight lines. Within a chain each
 * place is projected near the point before it, which keeps a line from jumping across a seam.
 * Segments are drawn between whole points as they are projected, while a ring is first projected
 * into the caller's list and then drawn from it unrounded.
 */
#include "layers/line_layer.h"

#include <optional>

#include "common/number_text.h"

namespace kestrava {

namespace {

template <typename Place>
void ProjectEach(const Projector& projector, std::span<const Place> ring,
                 std::vector<Projected>& points) {
  points.clear();
  for (const Place& place : ring) {
    // Each place adds one entry, placed or not, so indexes in points match those in ring.
    points.push_back(points.empty() ? projector.Forward(place)
                                    : projector.ForwardNear(place, points.back().Point));
  }
}

ViewPoint Whole(const ViewPoint& p) {
  return {MakeWhole(p.X), MakeWhole(p.Y)};
}

}  // namespace

void DrawSegments(const Projector& projector, std::span<const SkySegment> segments, int colour,
                  Surface& surface) {
  surface.SetPenWidth(1);
  // The end last projected, kept for the next segment, which mostly starts there.
  std::optional<J2000Place> keptPlace;
  Projected kept;
  auto keep = [&](J2000Place place, const Projected& point) {
    keptPlace = place;
    kept = point;
    return point;
  };
  for (const SkySegment& segment : segments) {
    // The comparison is exact, so only an end repeated digit for digit is reused: A to B and B to
    // C then take three projections instead of four.
    const bool chained =
        keptPlace && segment.From.Ra == keptPlace->Ra && segment.From.Dec == keptPlace->Dec;
    const Projected from = chained ? kept : keep(segment.From, projector.Forward(segment.From));
    if (!from.Placed) continue;
    const Projected to = keep(segment.To, projector.ForwardNear(segment.To, from.Point));
    if (!to.Placed) continue;
    const ViewPoint a = Whole(from.Point), b = Whole(to.Point);
    surface.DrawLine(a.X, a.Y, b.X, b.Y, colour);
  }
}

void ProjectRing(const Projector& projector, std::span<const J2000Place> ring,
                 std::vector<Projected>& points) {
  ProjectEach(projector, ring, points);
}

void ProjectRing(const Projector& projector, std::span<const DrawnPlace> ring,
                 std::vector<Projected>& points) {
  ProjectEach(projector, ring, points);
}

void DrawRing(std::span<const Projected> points, int colour, Surface& surface) {
  surface.SetPenWidth(1);
  for (size_t i = 0; i < points.size(); ++i) {
    const Projected& from = points[i];
    // The remainder closes the ring: of 4 points, index 3 joins index 0. An empty ring never
    // enters the loop, so nothing is divided by zero.
    const Projected& to = points[(i + 1) % points.size()];
    if (!from.Placed || !to.Placed) continue;
    surface.DrawLine(from.Point.X, from.Point.Y, to.Point.X, to.Point.Y, colour);
  }
}

}  // namespace kestrava
