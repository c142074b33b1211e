#pragma once

#include <optional>

#include "astro/horizontal.h"
#include "horizon/view_projection.h"

namespace kestrava {

// The observer's sky at the displayed instant as the main view shows it:
// everything a layer needs to put a right ascension and declination on the
// surface.
struct SkyFrame {
  const ViewState& View;
  double SiderealRad = 0;  // local sidereal time of the displayed instant
  double LatitudeRad = 0;  // observer's latitude, north positive
};

// Azimuth and altitude of a position: ra and dec in degrees.
HorizontalPosition ToHorizontal(const SkyFrame& sky, double raDeg, double decDeg);

// The fractional surface point of a position strictly above the horizon;
// nothing for one at or below it. Takes ra and dec in degrees.
std::optional<ViewPoint> VisiblePoint(const SkyFrame& sky, double raDeg, double decDeg);

// The same point with each coordinate made whole, as layers draw it.
ViewPoint WholePoint(ViewPoint p);

// VisiblePoint for the ends of a chain of segments, where a segment mostly
// starts where the one before it ended: the last position converted is kept,
// so a shared end is converted once and comes out the same.
class ChainedPoints {
 public:
  explicit ChainedPoints(const SkyFrame& sky) : sky_(sky) {}
  std::optional<ViewPoint> At(double raDeg, double decDeg);

 private:
  const SkyFrame& sky_;
  bool converted_ = false;
  double ra_ = 0;
  double dec_ = 0;
  std::optional<ViewPoint> point_;
};

}  // namespace kestrava
