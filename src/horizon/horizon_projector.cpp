#include "horizon/horizon_projector.h"

#include <cmath>

#include "astro/compute_sky.h"
#include "astro/horizontal.h"
#include "astro/refraction.h"
#include "astro/sky_places.h"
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

HorizonProjector::HorizonProjector(const ViewState& view, const SkySnapshot& sky)
    : Projector(sky.Catalogue),
      view_(view),
      sky_(sky),
      // A classic snapshot keeps no turn, drawing by its published transform:
      // the inverse makes one of its sidereal time and latitude.
      turn_(sky.Method == SkyMethod::True ? sky.EquatorToHorizon
                                          : EquatorToHorizon(sky.SiderealRad, sky.LatitudeRad)) {}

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

bool HorizonProjector::Pictures(ViewPoint point) const {
  // The rim itself pictures the horizon, where nothing shows.
  return std::hypot(point.X - view_.ViewCentreX, point.Y - view_.ViewCentreY) < view_.ViewRadius;
}

std::optional<DrawnPlace> HorizonProjector::Inverse(ViewPoint point) const {
  if (!Pictures(point)) return std::nullopt;
  const double dx = point.X - view_.ViewCentreX, dy = point.Y - view_.ViewCentreY;
  const double rho = std::hypot(dx, dy);
  double altitude = 90 - rho / view_.ViewRadius * 90;
  if (sky_.Method == SkyMethod::True) altitude = AirlessAltitude(altitude);
  // The point on the horizon's axes (south, west, zenith), its azimuth from
  // south through west as ProjectToView takes it, turned back to the equator;
  // the classic method's angles change units by its own pi, as it drew them.
  const double perRadian =
      sky_.Method == SkyMethod::True ? kDegreesPerRadian : kClassicDegreesPerRadian;
  const double azimuth = (DirectionOnView(point.X, point.Y, view_.ViewCentreX, view_.ViewCentreY) +
                          view_.ViewRotation) /
                         perRadian;
  const double h = altitude / perRadian;
  // Seen there, so without the east shift of the Earth's turn (0 for the classic sky).
  const Vector3 onHorizon = ShiftedTowardsEast(
      {std::cos(h) * std::cos(azimuth), std::cos(h) * std::sin(azimuth), std::sin(h)},
      -sky_.DiurnalAberration);
  double ra = 0, dec = 0;
  AnglesOf(RotatedBack(turn_, onHorizon), ra, dec);
  return DrawnPlace{NormalisedDegrees(ra * perRadian), dec * perRadian};
}

bool HorizonProjector::MayShow(J2000Place centre, double radiusDeg) const {
  // A circle's highest point stands its radius above its centre, lifted by
  // refraction at most as much as at the horizon.
  return CatalogueHorizontalOf(sky_, centre).Altitude + radiusDeg + kMostRefraction > 0;
}

}  // namespace kestrava
