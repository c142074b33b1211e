#pragma once

#include "astro/sky_vector.h"
#include "common/j2000_place.h"
#include "common/observation.h"

namespace kestrava {

// Places of date on the sphere, one type per frame so that a J2000 star
// (J2000Place, degrees) and a body of date cannot be mixed without a
// conversion. Angles in radians, right ascension in [0, 2*pi), declination in
// [-pi/2, pi/2].

// Geocentric apparent place: true equator and equinox of date.
struct ApparentPlace {
  double RaRad = 0;
  double DecRad = 0;
};

// Apparent place seen from the observer: true equator and equinox of date.
struct TopocentricPlace {
  double RaRad = 0;
  double DecRad = 0;
};

// Unit vector of a right ascension and declination (radians), and back; the
// angles come back with the right ascension in [0, 2*pi). The first is ERFA's
// eraS2c written inline, since the horizon view takes every star through it.
inline Vector3 DirectionOf(double raRad, double decRad) {
  const double cosDec = std::cos(decRad);
  return {std::cos(raRad) * cosDec, std::sin(raRad) * cosDec, std::sin(decRad)};
}
void AnglesOf(const Vector3& direction, double& raRad, double& decRad);

template <typename Place>
Vector3 DirectionOf(const Place& place) {
  return DirectionOf(place.RaRad, place.DecRad);
}
template <typename Place>
Place PlaceOf(const Vector3& direction) {
  Place place;
  AnglesOf(direction, place.RaRad, place.DecRad);
  return place;
}

// The same for the J2000 place, whose angles are degrees.
inline Vector3 DirectionOf(const J2000Place& place) {
  return DirectionOf(place.RaRad(), place.DecRad());
}
template <>
inline J2000Place PlaceOf<J2000Place>(const Vector3& direction) {
  double raRad = 0, decRad = 0;
  AnglesOf(direction, raRad, decRad);
  return J2000Place::FromRadians(raRad, decRad);
}

}  // namespace kestrava
