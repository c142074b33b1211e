#include "chart/solved_frame_layer.h"

#include <array>

#include "chart/optics.h"
#include "common/palette.h"
#include "layers/line_layer.h"

namespace kestrava {

namespace {

// The frame's places are J2000; the projector takes them through its frame.
J2000Place J2000Of(const SkyPosition& place) {
  return {place.Ra, place.Dec};
}

}  // namespace

void DrawSolvedFrame(const Projector& projector, const SolvedFrame& frame, Surface& surface) {
  const Projected centre = projector.Forward(frame.Centre);
  if (!centre.Shown) return;
  const SkyPosition middle{frame.Centre.Ra, frame.Centre.Dec};
  const auto corners = FrameCorners(middle, frame.Size.WidthDeg, frame.Size.HeightDeg,
                                    frame.PositionAngleDeg);
  // Each corner on the centre's side of any seam, so that the frame is whole.
  std::array<Projected, 4> ring;
  for (size_t i = 0; i < corners.size(); ++i) {
    ring[i] = projector.ForwardNear(J2000Of(corners[i]), centre.Point);
  }
  surface.SetPenWidth(1);
  DrawRing(ring, kLightCyan, surface);
  // The tick: the top side's middle and a point a tenth of the height beyond,
  // both on the frame's up axis through its centre.
  const auto topMiddle = FrameCorners(middle, 0, frame.Size.HeightDeg, frame.PositionAngleDeg)[0];
  const auto tickEnd = FrameCorners(middle, 0, frame.Size.HeightDeg * 1.2, frame.PositionAngleDeg)[0];
  const Projected from = projector.ForwardNear(J2000Of(topMiddle), centre.Point);
  const Projected to = projector.ForwardNear(J2000Of(tickEnd), centre.Point);
  if (from.Placed && to.Placed) {
    surface.DrawLine(from.Point.X, from.Point.Y, to.Point.X, to.Point.Y, kLightCyan);
  }
}

}  // namespace kestrava
