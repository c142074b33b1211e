/*
 * Turns sky directions into surface points and points into directions, with angles counted from
 * straight down, so the sine goes to x and the cosine to y.
 */
#include "horizon/view_projection.h"

#include <cmath>

#include "astro/constants.h"

namespace kestrava {

ViewPoint ProjectToView(const ViewState& view, double altitude, double azimuth) {
  // With radius 400, altitude 45 gives rho 200.
  const double rho = view.ViewRadius * (90 - altitude) / 90;
  const double theta = (azimuth - view.ViewRotation) / 180 * Pi;
  return {view.ViewCentreX + rho * std::sin(theta), view.ViewCentreY + rho * std::cos(theta)};
}

double DirectionOnView(double x, double y, double fromX, double fromY) {
  return std::atan2(x - fromX, y - fromY) * 180 / Pi;
}

}  // namespace kestrava
