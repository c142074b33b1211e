#include "layers/sky_outline.h"

#include <cmath>

#include "common/angles.h"

namespace kestrava {

TurnedPlane::TurnedPlane(const SkyPosition& centre, double positionAngleDeg)
    : plane_(centre),
      along_{std::sin(positionAngleDeg / RadToDeg), std::cos(positionAngleDeg / RadToDeg)},
      across_{std::cos(positionAngleDeg / RadToDeg), -std::sin(positionAngleDeg / RadToDeg)} {}

SkyPosition TurnedPlane::ToSky(double along, double across) const {
  return plane_.ToSky(
      {along_.Xi * along + across_.Xi * across, along_.Eta * along + across_.Eta * across});
}

std::vector<SkyPosition> SkyEllipse(const SkyPosition& centre, double majorAxisDeg,
                                    double minorAxisDeg, double positionAngleDeg, int points) {
  // Semi-axes on the plane touching the sky at the object, where a camera sees
  // it: the major axis along the position angle.
  const double major = std::tan(majorAxisDeg / 2 / RadToDeg);
  const double minor = std::tan(minorAxisDeg / 2 / RadToDeg);
  const TurnedPlane plane(centre, positionAngleDeg);
  std::vector<SkyPosition> outline;
  outline.reserve(points > 0 ? points : 0);
  for (int i = 0; i < points; ++i) {
    const double t = 2 * Pi * i / points;
    outline.push_back(plane.ToSky(major * std::cos(t), minor * std::sin(t)));
  }
  return outline;
}

std::vector<SkyPosition> SkyCircle(const SkyPosition& centre, double diameterDeg, int points) {
  return SkyEllipse(centre, diameterDeg, diameterDeg, 0, points);
}

}  // namespace kestrava
