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

// The gnomonic projection of a place about a centre (both in degrees).
// Works at the poles and across 0 h. Gives nothing for a place 90 degrees or
// more from the centre, which the plane does not reach.
std::optional<TangentOffset> SkyToTangent(const SkyPosition& centre, const SkyPosition& place);

// The place whose projection about the centre is `offset`; right ascension in
// [0, 360), declination in [-90, 90] degrees.
SkyPosition TangentToSky(const SkyPosition& centre, const TangentOffset& offset);

}  // namespace kestrava
