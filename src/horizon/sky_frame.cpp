/*
 * Takes places to view points in two steps, altitude and azimuth from the snapshot, then
 * projection by the view state, with an empty result at or below the horizon.
 */
#include "horizon/sky_frame.h"

#include "astro/compute_sky.h"
#include "common/number_text.h"

namespace kestrava {

HorizontalPosition ToHorizontal(const SkyFrame& sky, DrawnPlace place) {
  return HorizontalOf(sky.Sky, place);
}

std::optional<ViewPoint> VisiblePoint(const SkyFrame& sky, DrawnPlace place) {
  const HorizontalPosition p = ToHorizontal(sky, place);
  // Negated so that an altitude that is not a number counts as hidden.
  if (!(p.Altitude > 0)) return std::nullopt;
  return ProjectToView(sky.View, p.Altitude, p.Azimuth);
}

std::optional<ViewPoint> VisibleCataloguePoint(const SkyFrame& sky, double raDeg, double decDeg) {
  const HorizontalPosition p = CatalogueHorizontalOf(sky.Sky, J2000Place{raDeg, decDeg});
  if (!(p.Altitude > 0)) return std::nullopt;
  return ProjectToView(sky.View, p.Altitude, p.Azimuth);
}

ViewPoint WholePoint(ViewPoint p) {
  return {MakeWhole(p.x), MakeWhole(p.y)};
}

std::optional<ViewPoint> ChainedPoints::At(double raDeg, double decDeg) {
  // Without converted_, a first request for (0, 0), as DrawCelestialEquator makes, would match the
  // initial values and return the empty point_.
  if (!converted_ || raDeg != ra_ || decDeg != dec_) {
    point_ = VisibleCataloguePoint(sky_, raDeg, decDeg);
    converted_ = true;
    ra_ = raDeg;
    dec_ = decDeg;
  }
  return point_;
}

}  // namespace kestrava
