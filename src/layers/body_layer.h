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
  // Imported comets and asteroids fainter than this are left out: a view
  // draws them to the depth it draws its stars.
  double FaintestImported = 99;
  // A comet's tail away from the Sun, in the surface's units: some 25 pixels
  // of the view's usual size.
  double TailLength = 24;
  // A planet's moon is drawn, with its name, only this far (surface units)
  // from its planet's point, where the two can be told apart.
  double MoonSeparation = 1e9;
  // No view draws a satellite below the horizon; the horizon view draws only
  // the sunlit ones, as the eye sees them, the chart those in shadow too.
  bool OnlySunlitSatellites = false;
};

// The body layer: each solar-system object of the snapshot that shows, in the
// list's order (the Moon last, over the planets), at its drawn place: the Sun
// and the others as light yellow dots at their whole points, the Moon as its
// phase figure of its age, each with its name ("Moon"
// and its age in days) in light blue 5 units right of and below it. Comets
// and asteroids are drawn to style.FaintestImported, a comet with a light
// blue tail towards its TailToward, a planet's moon only style.MoonSeparation
// from its planet. A satellite is a small dot, named when it is a bright one.
void DrawBodies(const Projector& projector, const SkySnapshot& sky, const BodyStyle& style,
                Surface& surface);

}  // namespace kestrava
