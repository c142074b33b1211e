/*
 * Turns altitude and azimuth into a surface point by polar coordinates, and a pair of points into
 * an angle.
 */
#include "horizon/view_projection.h"

#include <cmath>

#include "common/angles.h"

namespace kestrava {

ViewPoint ProjectToView(const ViewState& view, double altitude, double azimuth) {
  // With ViewRadius 400, altitude 45 lies 200 units out.
  const double rho = view.ViewRadius * (90 - altitude) / 90;
  const double theta = (azimuth - view.ViewRotation) / 180 * kClassicPi;
  return {view.ViewCentreX + rho * std::sin(theta), view.ViewCentreY + rho * std::cos(theta)};
}

double DirectionOnView(double x, double y, double fromX, double fromY) {
  return std::atan2(x - fromX, y - fromY) * 180 / kClassicPi;
}

}  // namespace kestrava
