/*
 * Draws the snapshot's bodies on the horizon view, the planets and the Sun first and the Moon
 * last, so that the Moon's figure lies over a dot it meets. A body for which VisiblePoint gives no
 * point is passed over, mark and label alike.
 */
#include "horizon/body_layer.h"

#include "common/body_slots.h"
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

void DrawPlanets(const SkyFrame& sky, Surface& surface) {
  // The Sun's slot lies in this range and gets the larger dot; the Moon has its own routine.
  for (int slot = kFirstBody; slot <= kLastPlanet; ++slot) {
    const std::optional<ViewPoint> point = VisiblePoint(sky, sky.Sky.Bodies[slot]);
    if (!point) continue;
    surface.SetPenWidth(slot == kSun ? kSunDot : kPlanetDot);
    const ViewPoint dot = WholePoint(*point);
    surface.DrawPoint(dot.x, dot.y, kLightYellow);
    // Back to 1 so that the dot's width does not carry over into later drawing.
    surface.SetPenWidth(1);
    // The label follows the fractional point, unlike the marks and the Moon.
    surface.DrawText(point->x + kLabelOffset, point->y + kLabelOffset, BodyName(slot), kLightBlue);
  }
}

void DrawMoon(const SkyFrame& sky, Surface& surface) {
  const std::optional<ViewPoint> point = VisiblePoint(sky, sky.Sky.Bodies[kMoon]);
  if (!point) return;
  surface.SetPenWidth(1);
  const ViewPoint centre = WholePoint(*point);
  DrawMoonPhase(centre.x, centre.y, sky.Sky.MoonAge, surface);
  // Set again so that the width does not depend on what the figure leaves behind.
  surface.SetPenWidth(1);
  surface.DrawText(centre.x + kLabelOffset, centre.y + kLabelOffset, MoonLabel(sky.Sky.MoonAge),
                   kLightBlue);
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
