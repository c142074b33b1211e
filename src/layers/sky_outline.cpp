#include "layers/sky_outline.h"

#include <cmath>

#include "common/angles.h"

namespace kestrava {

std::vector<SkyPosition> SkyEllipse(const SkyPosition& centre, double majorAxisDeg,
                                    double minorAxisDeg, double positionAngleDeg, int points) {
  // Semi-axes on the plane touching the sky at the object, where a camera sees it.
  const double major = std::tan(majorAxisDeg / 2 / RadToDeg);
  const double minor = std::tan(minorAxisDeg / 2 / RadToDeg);
  const double angle = positionAngleDeg / RadToDeg;
  // The major axis points at the position angle, the minor axis 90 degrees east of it.
  const TangentOffset along{std::sin(angle), std::cos(angle)};
  const TangentOffset across{std::cos(angle), -std::sin(angle)};
  const TangentPlane plane(centre);
  std::vector<SkyPosition> outline;
  outline.reserve(points > 0 ? points : 0);
  for (int i = 0; i < points; ++i) {
    const double t = 2 * Pi * i / points;
    const double a = major * std::cos(t);
    const double b = minor * std::sin(t);
    outline.push_back(plane.ToSky({along.Xi * a + across.Xi * b, along.Eta * a + across.Eta * b}));
  }
  return outline;
}

std::vector<SkyPosition> SkyCircle(const SkyPosition& centre, double diameterDeg, int points) {
  return SkyEllipse(centre, diameterDeg, diameterDeg, 0, points);
}

}  // namespace kestrava
