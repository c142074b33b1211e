#include "horizon/sky_grid.h"

#include <cmath>

#include "common/angles.h"
#include "common/number_text.h"
#include "common/palette.h"

namespace kestrava {

namespace {

// Circles stay round on the screen while a vertical unit is shorter than a
// horizontal one; the spokes stretch by this much to meet the horizon circle.
constexpr double kSpokeStretch = 1.03;
// The spokes start at a tenth of the radius: altitude 81 degrees.
constexpr double kSpokeInnerEnd = 0.1;

void DrawAltitudeCircles(const ViewState& view, int colour, Surface& surface) {
  surface.SetFillColour(kBlack);
  for (int altitude = 80; altitude >= 10; altitude -= 10) {
    surface.DrawCircle(view.ViewCentreX, view.ViewCentreY, view.ViewRadius / 90 * altitude, colour);
  }
}

ViewPoint SpokeEnd(const ViewState& view, double angle, double fraction) {
  const double r = fraction * view.ViewRadius;
  return {MakeWhole(r * std::cos(angle) + view.ViewCentreX),
          MakeWhole(kSpokeStretch * r * std::sin(angle) + view.ViewCentreY)};
}

// 37 spokes: the first and the last coincide.
void DrawAzimuthSpokes(const ViewState& view, int colour, Surface& surface) {
  for (int k = 0; k <= 360; k += 10) {
    const double angle = (k + view.ViewRotation) / 180.0 * kClassicPi;
    const ViewPoint inner = SpokeEnd(view, angle, kSpokeInnerEnd);
    const ViewPoint outer = SpokeEnd(view, angle, 1);
    surface.DrawLine(inner.x, inner.y, outer.x, outer.y, colour);
  }
}

}  // namespace

void DrawCelestialEquator(const SkyFrame& sky, Surface& surface) {
  surface.SetPenWidth(1);
  ChainedPoints ends(sky);
  for (int ra = 0; ra <= 360; ++ra) {
    const std::optional<ViewPoint> from = ends.At(ra, 0);
    if (!from) continue;
    const std::optional<ViewPoint> to = ends.At(ra + 1, 0);
    if (!to) continue;
    const ViewPoint a = WholePoint(*from), b = WholePoint(*to);
    surface.DrawLine(a.x, a.y, b.x, b.y, kRed);
  }
}

void DrawAltitudeAzimuthGrid(const ViewState& view, int gridColour, Surface& surface) {
  surface.SetPenWidth(1);
  DrawAltitudeCircles(view, gridColour, surface);
  DrawAzimuthSpokes(view, gridColour, surface);
}

}  // namespace kestrava
