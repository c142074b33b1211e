#include "layers/body_layer.h"

#include <cmath>
#include <string>

#include "common/label_layout.h"
#include "common/moon_phase_figure.h"
#include "common/number_text.h"
#include "common/palette.h"

namespace kestrava {

namespace {

// Whether a planet's moon at `point` stands clear of its planet.
bool ClearOfPrimary(const Projector& projector, const SkySnapshot& sky,
                    const SolarSystemObject& moon, const ViewPoint& point, double clearance) {
  if (clearance <= 0) return false;
  const SolarSystemObject* planet = FindBody(sky.Bodies, moon.Primary);
  if (!planet) return true;
  const Projected centre = projector.Forward(planet->Drawn);
  return !centre.Placed || std::hypot(point.X - centre.Point.X, point.Y - centre.Point.Y) >= clearance;
}

}  // namespace

void DrawBodies(const Projector& projector, const SkySnapshot& sky, const BodyStyle& style,
                Surface& surface) {
  for (const SolarSystemObject& body : sky.Bodies) {
    const Projected point = projector.Forward(body.Drawn);
    if (!point.Shown) continue;
    if (body.Kind == BodyKind::PlanetMoon &&
        !ClearOfPrimary(projector, sky, body, point.Point, style.MoonClearance))
      continue;
    const double x = MakeWhole(point.Point.X), y = MakeWhole(point.Point.Y);
    ViewPoint label{x, y};
    const bool moon = body.Kind == BodyKind::Moon;
    if (moon) {
      surface.SetPenWidth(1);
      DrawMoonPhaseFigure(x, y, style.MoonRadius, body.AgeDays, kLightYellow, surface);
    } else {
      surface.SetPenWidth(body.Kind == BodyKind::Sun          ? style.SunWidth
                          : body.Kind == BodyKind::PlanetMoon ? style.PlanetMoonWidth
                                                              : style.PlanetWidth);
      surface.DrawPoint(x, y, kLightYellow);
      if (style.PlanetNamesAtProjectedPoint) label = point.Point;
    }
    surface.SetPenWidth(1);
    const std::string name = moon ? MoonLabel(body.AgeDays) : std::string(body.Name);
    surface.DrawText(label.X + kLabelOffset, label.Y + kLabelOffset, name, kLightBlue);
  }
}

}  // namespace kestrava
