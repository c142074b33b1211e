#include "layers/body_layer.h"

#include <string>

#include "common/body_slots.h"
#include "common/label_layout.h"
#include "common/moon_phase_figure.h"
#include "common/number_text.h"
#include "common/palette.h"

namespace kestrava {

void DrawBodies(const Projector& projector, const SkySnapshot& sky, const BodyStyle& style,
                Surface& surface) {
  for (int slot = kFirstBody; slot <= kBodyCount; ++slot) {
    const Projected point = projector.Forward(sky.Bodies[slot]);
    if (!point.Shown) continue;
    const double x = MakeWhole(point.Point.X), y = MakeWhole(point.Point.Y);
    ViewPoint label{x, y};
    if (slot == kMoon) {
      surface.SetPenWidth(1);
      DrawMoonPhaseFigure(x, y, style.MoonRadius, sky.MoonAge, kLightYellow, surface);
    } else {
      surface.SetPenWidth(slot == kSun ? style.SunWidth : style.PlanetWidth);
      surface.DrawPoint(x, y, kLightYellow);
      if (style.PlanetNamesAtProjectedPoint) label = point.Point;
    }
    surface.SetPenWidth(1);
    const std::string name = slot == kMoon ? MoonLabel(sky.MoonAge) : std::string(BodyName(slot));
    surface.DrawText(label.X + kLabelOffset, label.Y + kLabelOffset, name, kLightBlue);
  }
}

}  // namespace kestrava
