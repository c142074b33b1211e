#pragma once

#include "common/sky_snapshot.h"
#include "common/surface.h"
#include "layers/projector.h"

namespace kestrava {

// How a view draws the solar-system objects.
struct BodyStyle {
  int SunWidth = 10;    // the Sun's dot, pixels across
  int PlanetWidth = 5;  // every planet's dot
  int MoonRadius = 13;  // the Moon's phase figure, surface units
  // The horizon view writes a planet's name beside its point as projected,
  // the Moon's and the chart's names beside the whole point.
  bool PlanetNamesAtProjectedPoint = false;
  // A planet's moon is drawn, a dot this wide with its name, only where it
  // stands at least MoonClearance surface units from its planet; 0: never
  // (the whole sky, where it would sit on its planet).
  int PlanetMoonWidth = 3;
  double MoonClearance = 0;
};

// The body layer: each solar-system object of the snapshot that shows, in the
// list's order (the Moon last, over the planets), at its drawn place: the Sun
// and the others as light yellow dots at their whole points, the Moon as its
// phase figure of its age, each with its name ("Moon"
// and its age in days) in light blue 5 units right of and below it; the
// planets' moons where the style lets them clear their planet.
void DrawBodies(const Projector& projector, const SkySnapshot& sky, const BodyStyle& style,
                Surface& surface);

}  // namespace kestrava
