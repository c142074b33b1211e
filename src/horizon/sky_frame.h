#pragma once

#include <optional>

#include "astro/horizontal.h"
#include "common/sky_snapshot.h"
#include "horizon/view_projection.h"

namespace kestrava {

// The observer's sky at the displayed instant as the main view shows it:
// everything a layer needs to put a place on the surface.
struct SkyFrame {
  const ViewState& View;
  const SkySnapshot& Sky;
};

// Azimuth and altitude of a drawn place.
HorizontalPosition ToHorizontal(const SkyFrame& sky, DrawnPlace place);

// The fractional surface point of a drawn place strictly above the horizon;
// nothing for one at or below it.
std::optional<ViewPoint> VisiblePoint(const SkyFrame& sky, DrawnPlace place);

// VisiblePoint of a catalogue place (J2000 right ascension and declination in
// degrees), taken to its drawn place through the snapshot's catalogue frame.
std::optional<ViewPoint> VisibleCataloguePoint(const SkyFrame& sky, double raDeg, double decDeg);

// The same point with each coordinate made whole, as layers draw it.
ViewPoint WholePoint(ViewPoint p);

// VisibleCataloguePoint for the ends of a chain of segments, where a segment mostly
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
