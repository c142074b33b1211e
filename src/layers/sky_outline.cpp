/*
 * Builds closed rings of sky places: each point is laid out on the plane touching the sky at the
 * centre, then carried back to the sphere. SkyCircle is SkyEllipse with equal axes.
 */
#include "layers/sky_outline.h"

#include <cmath>

#include "common/angles.h"

namespace kestrava {

// At angle 0 `along_` is (0, 1), north, and `across_` is (1, 0), east; at 90 they are (1, 0),
// east, and (0, -1), south.
TurnedPlane::TurnedPlane(const SkyPosition& centre, double positionAngleDeg)
    : plane_(centre),
      along_{std::sin(DegreesToRadians(positionAngleDeg)),
             std::cos(DegreesToRadians(positionAngleDeg))},
      across_{std::cos(DegreesToRadians(positionAngleDeg)),
              -std::sin(DegreesToRadians(positionAngleDeg))} {}

SkyPosition TurnedPlane::ToSky(double along, double across) const {
  return plane_.ToSky(
      {along_.Xi * along + across_.Xi * across, along_.Eta * along + across_.Eta * across});
}

std::vector<SkyPosition> SkyEllipse(const SkyPosition& centre, double majorAxisDeg,
                                    double minorAxisDeg, double positionAngleDeg, int points) {
  // Semi-axes on the plane touching the sky at the object, where a camera sees
  // it: the major axis along the position angle.
  const double major = std::tan(DegreesToRadians(majorAxisDeg / 2));
  const double minor = std::tan(DegreesToRadians(minorAxisDeg / 2));
  const TurnedPlane plane(centre, positionAngleDeg);
  std::vector<SkyPosition> outline;
  // A negative count would convert to a huge size here; with none, the ring is empty.
  outline.reserve(points > 0 ? points : 0);
  for (int i = 0; i < points; ++i) {
    // With 72 points the step is 5 degrees and the last point stands at 355.
    const double t = 2 * kPi * i / points;
    outline.push_back(plane.ToSky(major * std::cos(t), minor * std::sin(t)));
  }
  return outline;
}

std::vector<SkyPosition> SkyCircle(const SkyPosition& centre, double diameterDeg, int points) {
  return SkyEllipse(centre, diameterDeg, diameterDeg, 0, points);
}

}  // namespace kestrava
