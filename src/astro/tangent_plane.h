#pragma once

#include <optional>

#include "astro/sky_vector.h"

namespace kestrava {

// A place on the sky, right ascension and declination in degrees.
struct SkyPosition {
  double Ra = 0;
  double Dec = 0;
};

// Standard coordinates on the plane touching the sky at a centre, in units of
// the sphere's radius: Xi grows to the east, Eta to the north. A telescope's
// focal plane is this plane, scaled by the focal length.
struct TangentOffset {
  double Xi = 0;
  double Eta = 0;
};

// The gnomonic projection about a centre: straight lines on the plane are
// great circles on the sky. Works at the poles and across 0 h. Keeps the
// centre's sine and cosine, since a chart projects thousands of stars about
// one centre.
class TangentPlane {
 public:
  explicit TangentPlane(const SkyPosition& centre);

  const SkyPosition& Centre() const { return centre_; }

  // Where a place lies on the plane; nothing for a place 90 degrees or more
  // from the centre, which the plane does not reach.
  std::optional<TangentOffset> ToPlane(const SkyPosition& place) const;
  // The same for a place given as a unit vector (x towards 0 h on the
  // equator, z to the north pole): three dot products and no trigonometry,
  // for the thousands of stars of a chart.
  std::optional<TangentOffset> DirectionToPlane(const Vector3& direction) const {
    const double towards = Dot(direction, towards_);
    if (towards < kHorizon) return std::nullopt;
    const double scale = 1 / towards;
    return TangentOffset{Dot(direction, east_) * scale, Dot(direction, north_) * scale};
  }

  // The place at a point of the plane; right ascension in [0, 360),
  // declination in [-90, 90] degrees.
  SkyPosition ToSky(const TangentOffset& offset) const;

 private:
  // Nearer the plane's horizon than this a place is taken as off the plane: its
  // point would lie millions of radii out.
  static constexpr double kHorizon = 1e-6;

  SkyPosition centre_;
  double sinDec_ = 0;
  double cosDec_ = 1;
  // The plane's axes as unit vectors: to the centre, east and north there.
  Vector3 towards_{1, 0, 0};
  Vector3 east_{0, 1, 0};
  Vector3 north_{0, 0, 1};
};

}  // namespace kestrava
