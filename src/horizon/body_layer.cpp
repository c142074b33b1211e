#include "horizon/body_layer.h"

#include "astro/moon.h"
#include "astro/planets.h"
#include "common/body_slots.h"
#include "common/palette.h"
#include "horizon/sky_frame.h"

namespace kestrava {

namespace {

constexpr int kSunDot = 10;
constexpr int kPlanetDot = 5;
constexpr double kLabelOffset = 5;
// Half the phase figure's height in rows; it spans 27 rows.
constexpr int kMoonRadius = 13;

SkyFrame FrameOf(const ViewState& view, const TimeBase& time, double latitudeRad) {
  return SkyFrame{view, time.SiderealRad, latitudeRad};
}

void DrawPlanets(const SkyFrame& sky, const SharedValues& shared, Surface& surface) {
  for (int slot = kFirstBody; slot <= kLastPlanet; ++slot) {
    const std::optional<ViewPoint> point =
        VisiblePoint(sky, shared.BodyRa[slot], shared.BodyDec[slot]);
    if (!point) continue;
    surface.SetPenWidth(slot == kSun ? kSunDot : kPlanetDot);
    const ViewPoint dot = WholePoint(*point);
    surface.DrawPoint(dot.x, dot.y, kLightYellow);
    surface.SetPenWidth(1);
    // The label follows the fractional point, unlike the marks and the Moon.
    surface.DrawText(point->x + kLabelOffset, point->y + kLabelOffset, BodyName(slot), kLightBlue);
  }
}

void DrawMoon(TimeBase& time, double latitudeRad, const ViewState& view, SharedValues& shared,
              Surface& surface) {
  const EquatorialPosition moon = ComputeMoon(time);
  shared.BodyRa[kMoon] = moon.Ra;
  shared.BodyDec[kMoon] = moon.Dec;
  ComputeMjd(time);
  const std::optional<ViewPoint> point =
      VisiblePoint(FrameOf(view, time, latitudeRad), moon.Ra, moon.Dec);
  if (!point) return;
  shared.MoonAge = ComputeMoonAge(time);
  surface.SetPenWidth(1);
  const ViewPoint centre = WholePoint(*point);
  DrawMoonPhase(centre.x, centre.y, shared.MoonAge, surface);
  surface.SetPenWidth(1);
  surface.DrawText(centre.x + kLabelOffset, centre.y + kLabelOffset, MoonLabel(shared.MoonAge),
                   kLightBlue);
}

}  // namespace

void DrawMoonPhase(double cx, double cy, double moonAge, Surface& surface) {
  DrawMoonPhaseFigure(cx, cy, kMoonRadius, moonAge, kLightYellow, surface);
}

void DrawBodies(TimeBase& time, double latitudeRad, const ViewState& view, SharedValues& shared,
                Surface& surface) {
  ComputeMjd(time);
  const PlanetPositions planets = ComputePlanets(time);
  for (int slot = kFirstBody; slot <= kLastPlanet; ++slot) {
    shared.BodyRa[slot] = planets.BodyRa[slot];
    shared.BodyDec[slot] = planets.BodyDec[slot];
  }
  DrawPlanets(FrameOf(view, time, latitudeRad), shared, surface);
  DrawMoon(time, latitudeRad, view, shared, surface);
}

}  // namespace kestrava
