#include "horizon/body_layer.h"

#include "common/label_layout.h"
#include "common/moon_phase_figure.h"
#include "common/palette.h"
#include "horizon/sky_frame.h"

namespace kestrava {

namespace {

constexpr int kSunDot = 10;
constexpr int kPlanetDot = 5;
// Half the phase figure's height in rows; it spans 27 rows.
constexpr int kMoonRadius = 13;

// Every object but the Moon, in the order of the list.
void DrawPlanets(const SkyFrame& sky, Surface& surface) {
  for (const SolarSystemObject& body : sky.Sky.Bodies) {
    if (body.Kind == BodyKind::Moon) continue;
    const std::optional<ViewPoint> point = VisiblePoint(sky, body.Drawn);
    if (!point) continue;
    surface.SetPenWidth(body.Kind == BodyKind::Sun ? kSunDot : kPlanetDot);
    const ViewPoint dot = WholePoint(*point);
    surface.DrawPoint(dot.x, dot.y, kLightYellow);
    surface.SetPenWidth(1);
    // The label follows the fractional point, unlike the marks and the Moon.
    surface.DrawText(point->x + kLabelOffset, point->y + kLabelOffset, body.Name, kLightBlue);
  }
}

// The Moon after the planets, over them.
void DrawMoon(const SkyFrame& sky, Surface& surface) {
  for (const SolarSystemObject& body : sky.Sky.Bodies) {
    if (body.Kind != BodyKind::Moon) continue;
    const std::optional<ViewPoint> point = VisiblePoint(sky, body.Drawn);
    if (!point) continue;
    surface.SetPenWidth(1);
    const ViewPoint centre = WholePoint(*point);
    DrawMoonPhase(centre.x, centre.y, body.AgeDays, surface);
    surface.SetPenWidth(1);
    surface.DrawText(centre.x + kLabelOffset, centre.y + kLabelOffset, MoonLabel(body.AgeDays),
                     kLightBlue);
  }
}

}  // namespace

void DrawMoonPhase(double cx, double cy, double moonAge, Surface& surface) {
  DrawMoonPhaseFigure(cx, cy, kMoonRadius, moonAge, kLightYellow, surface);
}

void DrawBodies(const SkyFrame& sky, Surface& surface) {
  DrawPlanets(sky, surface);
  DrawMoon(sky, surface);
}

}  // namespace kestrava
