#include "horizon/sky_frame.h"

#include "common/number_text.h"

namespace kestrava {

HorizontalPosition ToHorizontal(const SkyFrame& sky, double raDeg, double decDeg) {
  return EquatorialToHorizontal(raDeg, decDeg, sky.SiderealRad, sky.LatitudeRad);
}

std::optional<ViewPoint> VisiblePoint(const SkyFrame& sky, double raDeg, double decDeg) {
  const HorizontalPosition p = ToHorizontal(sky, raDeg, decDeg);
  if (!(p.Altitude > 0)) return std::nullopt;
  return ProjectToView(sky.View, p.Altitude, p.Azimuth);
}

ViewPoint WholePoint(ViewPoint p) {
  return {MakeWhole(p.x), MakeWhole(p.y)};
}

std::optional<ViewPoint> ChainedPoints::At(double raDeg, double decDeg) {
  if (!converted_ || raDeg != ra_ || decDeg != dec_) {
    point_ = VisiblePoint(sky_, raDeg, decDeg);
    converted_ = true;
    ra_ = raDeg;
    dec_ = decDeg;
  }
  return point_;
}

}  // namespace kestrava
