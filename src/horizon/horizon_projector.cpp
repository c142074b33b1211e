#include "horizon/horizon_projector.h"

#include <algorithm>
#include <cmath>

#include "astro/compute_sky.h"
#include "astro/refraction.h"
#include "common/angles.h"

namespace kestrava {

namespace {

// The most refraction lifts a place, degrees: at the horizon.
constexpr double kMostRefraction = 0.75;

// The airless altitude seen at `seen` degrees: refraction turned back step by
// step, each a few times closer since it changes slowly with the altitude.
double AirlessAltitude(double seen) {
  double airless = seen;
  for (int step = 0; step < 10; ++step) airless = seen - RefractionDeg(airless);
  return airless;
}

}  // namespace

Projected HorizonProjector::At(double altitude, double azimuth) const {
  // Below the rim nothing is drawn, so nothing is projected.
  if (!(altitude > 0)) return {};
  return {ProjectToView(view_, altitude, azimuth), true, true};
}

Projected HorizonProjector::Forward(DrawnPlace place) const {
  const HorizontalPosition p = HorizontalOf(sky_, place);
  return At(p.Altitude, p.Azimuth);
}

Projected HorizonProjector::Forward(J2000Place place) const {
  const HorizontalPosition p = CatalogueHorizontalOf(sky_, place);
  return At(p.Altitude, p.Azimuth);
}

std::optional<DrawnPlace> HorizonProjector::Inverse(ViewPoint point) const {
  const double dx = point.X - view_.ViewCentreX, dy = point.Y - view_.ViewCentreY;
  const double rho = std::hypot(dx, dy);
  if (rho > view_.ViewRadius) return std::nullopt;
  double altitude = 90 - rho / view_.ViewRadius * 90;
  if (sky_.Method == SkyMethod::True) altitude = AirlessAltitude(altitude);
  // Azimuth from south through west, as ProjectToView takes it.
  const double a = (std::atan2(dx, dy) * RadToDeg + view_.ViewRotation) / RadToDeg;
  const double h = altitude / RadToDeg, lat = sky_.LatitudeRad;
  const double sinDec = std::sin(lat) * std::sin(h) - std::cos(lat) * std::cos(h) * std::cos(a);
  const double hourAngle =
      std::atan2(std::cos(h) * std::sin(a),
                 std::cos(h) * std::cos(a) * std::sin(lat) + std::sin(h) * std::cos(lat));
  double ra = std::fmod((sky_.SiderealRad - hourAngle) * RadToDeg, 360.0);
  if (ra < 0) ra += 360;
  return DrawnPlace{ra, std::asin(std::clamp(sinDec, -1.0, 1.0)) * RadToDeg};
}

bool HorizonProjector::MayShow(J2000Place centre, double radiusDeg) const {
  // A circle's highest point stands its radius above its centre, lifted by
  // refraction at most as much as at the horizon.
  return CatalogueHorizontalOf(sky_, centre).Altitude + radiusDeg + kMostRefraction > 0;
}

}  // namespace kestrava
