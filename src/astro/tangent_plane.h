#pragma once

#include <optional>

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

  // The place at a point of the plane; right ascension in [0, 360),
  // declination in [-90, 90] degrees.
  SkyPosition ToSky(const TangentOffset& offset) const;

 private:
  SkyPosition centre_;
  double sinDec_ = 0;
  double cosDec_ = 1;
};

}  // namespace kestrava
