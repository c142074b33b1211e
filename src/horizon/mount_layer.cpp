/*
 * Draws the telescope's reticle and, when the mark carries a camera frame, its outline; a pointing
 * at or below the horizon draws neither.
 */
#include "horizon/mount_layer.h"

#include <array>
#include <optional>

#include "common/palette.h"

namespace kestrava {

namespace {

constexpr int kFrameColour = kYellow;

// mark.CameraFrame must be set; DrawMountMark tests it before the call.
void DrawFrame(const SkyFrame& sky, const MountMark& mark, Surface& surface) {
  const std::array<J2000Place, 4> corners = FrameCornersAround(mark.Place, *mark.CameraFrame);
  std::array<ViewPoint, 4> points;
  // All corners are projected before the first line is drawn, so a hidden one leaves no partial
  // frame.
  for (size_t i = 0; i < corners.size(); ++i) {
    const std::optional<ViewPoint> point =
        VisibleCataloguePoint(sky, corners[i].Ra, corners[i].Dec);
    if (!point) return;
    points[i] = *point;
  }
  for (size_t i = 0; i < points.size(); ++i) {
    const ViewPoint& a = points[i];
    // The remainder closes the outline: i = 3 joins points[3] to points[0].
    const ViewPoint& b = points[(i + 1) % points.size()];
    surface.DrawLine(a.x, a.y, b.x, b.y, kFrameColour);
  }
}

}  // namespace

void DrawMountMark(const SkyFrame& sky, const MountMark& mark, Surface& surface) {
  const std::optional<ViewPoint> centre = VisibleCataloguePoint(sky, mark.Place.Ra, mark.Place.Dec);
  if (!centre) return;
  surface.SetPenWidth(1);
  if (mark.CameraFrame) DrawFrame(sky, mark, surface);
  DrawReticle(mark, centre->x, centre->y, kViewReticleRadius, surface);
}

}  // namespace kestrava
