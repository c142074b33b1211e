/*
 * Draws the solar-system objects of a snapshot in one pass over its list. Kinds that can be ruled
 * out by their own data are tested before projecting; a body that shows then gets its tail, its
 * figure or dot, and its name, in that order. The pen width is state kept by the surface, so it is
 * set again before each kind of stroke.
 */
#include "layers/body_layer.h"

#include <cmath>
#include <string>

#include "common/label_layout.h"
#include "common/moon_phase_figure.h"
#include "common/number_text.h"
#include "common/palette.h"

namespace kestrava {

void DrawBodies(const Projector& projector, const SkySnapshot& sky, const BodyStyle& style,
                Surface& surface) {
  for (const SolarSystemObject& body : sky.Bodies) {
    const bool imported = body.Kind == BodyKind::Asteroid || body.Kind == BodyKind::Comet;
    // A comet or asteroid without a True value is skipped like one too faint; a magnitude equal to
    // the limit is drawn.
    if (imported && !(body.True && body.True->Magnitude <= style.FaintestImported)) continue;
    const bool satellite = body.Kind == BodyKind::Satellite;
    // The Earth hides a satellite below the horizon, on every view: most of
    // them, so they are left before projecting.
    if (satellite && !(body.Satellite && body.Satellite->AltitudeDeg > 0 &&
                       (body.Satellite->Sunlit || !style.OnlySunlitSatellites)))
      continue;
    const Projected point = projector.Forward(body.Drawn);
    if (!point.Shown) continue;
    if (body.Kind == BodyKind::PlanetMoon) {
      const SolarSystemObject* planet = FindBody(sky.Bodies, body.Primary);
      if (!planet) continue;
      const Projected at = projector.Forward(planet->Drawn);
      // The gap is measured before rounding to whole points, and a gap equal to MoonSeparation is
      // drawn.
      if (std::hypot(at.Point.X - point.Point.X, at.Point.Y - point.Point.Y) <
          style.MoonSeparation)
        continue;
    }
    const double x = MakeWhole(point.Point.X), y = MakeWhole(point.Point.Y);
    if (body.TailToward) {
      const Projected toward = projector.Forward(*body.TailToward);
      // Only the direction of TailToward counts: an offset of (3, 4) has length 5, so a TailLength
      // of 24 ends the tail 14.4 right and 19.2 down, before rounding.
      const double dx = toward.Point.X - point.Point.X, dy = toward.Point.Y - point.Point.Y;
      const double length = std::hypot(dx, dy);
      // Pointing at the observer, a tail shows no length.
      if (toward.Placed && length > 1e-6) {
        surface.SetPenWidth(1);
        surface.DrawLine(x, y, MakeWhole(x + dx / length * style.TailLength),
                         MakeWhole(y + dy / length * style.TailLength), kLightBlue);
      }
    }
    ViewPoint label{x, y};
    const bool moon = body.Kind == BodyKind::Moon;
    if (moon) {
      surface.SetPenWidth(1);
      DrawMoonPhaseFigure(x, y, style.MoonRadius, body.AgeDays, kLightYellow, surface);
    } else {
      // A planet's moon is a smaller dot than its planet.
      surface.SetPenWidth(body.Kind == BodyKind::Sun                       ? style.SunWidth
                          : body.Kind == BodyKind::PlanetMoon || satellite ? style.PlanetWidth - 2
                                                                           : style.PlanetWidth);
      surface.DrawPoint(x, y, kLightYellow);
      if (style.PlanetNamesAtProjectedPoint) label = point.Point;
    }
    surface.SetPenWidth(1);
    // An unnamed satellite keeps its dot. Satellite is set here, since the test at the top skipped
    // satellites without it.
    if (satellite && !body.Satellite->Named) continue;
    const std::string name = moon ? MoonLabel(body.AgeDays) : std::string(body.Name);
    surface.DrawText(label.X + kLabelOffset, label.Y + kLabelOffset, name, kLightBlue);
  }
}

}  // namespace kestrava
