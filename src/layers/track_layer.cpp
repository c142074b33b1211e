#include "layers/track_layer.h"

#include <vector>

#include "layers/line_layer.h"

namespace kestrava {

namespace {

// The name stands this far right of its point of the track, in view units.
constexpr double kNameOffset = 60;

}  // namespace

void DrawTracks(const Projector& projector, std::span<const SkyTrack> tracks, int colour,
                Surface& surface) {
  std::vector<SkySegment> segments;
  for (const SkyTrack& track : tracks) {
    segments.clear();
    for (size_t i = 1; i < track.Points.size(); ++i)
      segments.push_back({track.Points[i - 1], track.Points[i]});
    DrawSegments(projector, segments, colour, surface);
    // The name a quarter along the shown part, clear of the view's edge and middle.
    std::vector<ViewPoint> shown;
    for (const J2000Place& place : track.Points) {
      const Projected point = projector.Forward(place);
      if (point.Shown) shown.push_back(point.Point);
    }
    if (shown.empty()) continue;
    const ViewPoint at = shown[shown.size() / 4];
    surface.DrawText(at.X + kNameOffset, at.Y, track.Name, colour);
  }
}

}  // namespace kestrava
