#include "horizon/sky_grid.h"

#include <array>
#include <cmath>

#include "common/angles.h"
#include "common/number_text.h"
#include "common/palette.h"
#include "layers/line_layer.h"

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
    surface.DrawLine(inner.X, inner.Y, outer.X, outer.Y, colour);
  }
}

}  // namespace

void DrawCelestialEquator(const Projector& sky, Surface& surface) {
  // A chord from every whole degree of right ascension 0..360 to the next.
  std::array<SkySegment, 361> chords;
  for (size_t ra = 0; ra < chords.size(); ++ra) {
    chords[ra] = {{static_cast<double>(ra), 0}, {static_cast<double>(ra + 1), 0}};
  }
  DrawSegments(sky, chords, kRed, surface);
}

void DrawAltitudeAzimuthGrid(const ViewState& view, int gridColour, Surface& surface) {
  surface.SetPenWidth(1);
  DrawAltitudeCircles(view, gridColour, surface);
  DrawAzimuthSpokes(view, gridColour, surface);
}

}  // namespace kestrava
