#include "horizon/backdrop.h"

#include <cmath>
#include <string_view>

#include "common/angles.h"
#include "common/palette.h"

namespace kestrava {

namespace {

struct CompassPoint {
  std::string_view label;
  double azimuth;  // degrees from south through west
};

constexpr CompassPoint kCompassPoints[] = {
    {"S", 0}, {"SW", 45}, {"W", 90}, {"NW", 135}, {"N", 180}, {"NE", 225}, {"E", 270}, {"SE", 315},
};

// The letters stand 50 units beyond the horizon of the zoomed view.
constexpr double kLetterDistance = 50;

void WriteWholeSkyLetters(Surface& surface) {
  surface.DrawText(590, 25, "N", kWhite);
  surface.DrawText(590, 935, "S", kWhite);
  surface.DrawText(140, 500, "E", kWhite);
  surface.DrawText(1030, 500, "W", kWhite);
}

// Only the letters of directions within about 39 degrees of straight down
// fall on the surface of the zoomed view.
void WriteZoomedLetters(const ViewState& view, Surface& surface) {
  const double rho = view.ViewRadius + kLetterDistance;
  for (const CompassPoint& point : kCompassPoints) {
    const double a = (point.azimuth - view.ViewRotation) / 180 * kClassicPi;
    const double x = std::floor(rho * std::sin(a)) + view.ViewCentreX;
    const double y = std::floor(rho * std::cos(a)) + view.ViewCentreY;
    if (x > 0 && x < kSkySurfaceSize.width && y > 0 && y < kSkySurfaceSize.height) {
      surface.DrawText(x, y, point.label, kWhite);
    }
  }
}

}  // namespace

void DrawSkyDisc(const ViewState& view, Surface& surface) {
  surface.SetFillColour(kBlack);
  // Round in the view's own units, as ProjectToView places the sky and as a
  // press is tested, so the rim is where the horizon is drawn.
  surface.DrawEllipse(view.ViewCentreX, view.ViewCentreY, view.ViewRadius, view.ViewRadius, kBlack);
}

void DrawBackdropAndCompass(const ViewState& view, Surface& surface) {
  surface.SetPenWidth(1);
  if (view.ZoomMode == 0) {
    surface.FillAll(kLightBlue);
    DrawSkyDisc(view, surface);
    WriteWholeSkyLetters(surface);
    return;
  }
  surface.FillAll(kLightBlue);
  DrawSkyDisc(view, surface);
  WriteZoomedLetters(view, surface);
}

}  // namespace kestrava
