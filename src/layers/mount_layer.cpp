#include "layers/mount_layer.h"

#include <array>

#include "common/palette.h"
#include "layers/line_layer.h"

namespace kestrava {

void DrawMount(const Projector& projector, const MountMark& mark, double reticleRadius,
               Surface& surface) {
  const Projected centre = projector.Forward(mark.Place);
  if (!centre.Shown) return;
  surface.SetPenWidth(1);
  if (mark.CameraFrame) {
    const std::array<J2000Place, 4> corners = FrameCornersAround(mark.Place, *mark.CameraFrame);
    // Each corner on the centre's side of any seam, so that the frame is whole.
    std::array<Projected, 4> ring;
    for (size_t i = 0; i < corners.size(); ++i) {
      ring[i] = projector.ForwardNear(corners[i], centre.Point);
    }
    DrawRing(ring, kYellow, surface);
  }
  DrawReticle(mark, centre.Point.X, centre.Point.Y, reticleRadius, surface);
}

}  // namespace kestrava
