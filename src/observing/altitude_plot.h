#pragma once

#include <span>
#include <string>
#include <vector>

#include "common/surface.h"
#include "observing/tonight_list.h"

namespace kestrava {

// One object's altitude through the night.
struct AltitudeCurve {
  std::string Name;
  int Colour = 0;                   // palette index
  std::vector<double> AltitudeDeg;  // refracted, one per sample time
};

// What the altitude plot shows: the night from sunset to sunrise sampled at
// even steps, the Sun's altitude (for the twilights' shading), the Moon's and
// the objects' altitudes, and the clock the hours are read on.
struct AltitudePlot {
  NightSpan Span;
  double ZoneOffsetDays = 0;
  std::vector<double> Mjd;
  std::vector<double> SunAltitudeDeg;  // geometric, of the centre
  AltitudeCurve Moon;
  std::vector<AltitudeCurve> Curves;
};

// The plot of the night after the moment's clock day (sunset to sunrise;
// noon to noon where the Sun does not set or rise) for the objects.
AltitudePlot MakeAltitudePlot(const SkyCatalogue& sky, std::span<const ObjectRef> objects,
                              const LookMoment& moment, const Observer& place,
                              const Ephemeris& ephemeris);

// Draws the plot over the whole surface: the twilights shaded behind an
// hour and altitude grid, the horizon, the Moon's altitude dotted, each
// object's curve in its colour with its name in the key.
void DrawAltitudePlot(const AltitudePlot& plot, Surface& surface);

}  // namespace kestrava
