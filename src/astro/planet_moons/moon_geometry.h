#pragma once

#include <cmath>

#include "astro/sky_vector.h"
#include "common/angles.h"

namespace kestrava {

// The moons' theories are written in degrees.
inline double SinDeg(double degrees) { return std::sin(degrees * kRadiansPerDegree); }
inline double CosDeg(double degrees) { return std::cos(degrees * kRadiansPerDegree); }

// v turned by `degrees` about the x axis (y towards z), or about the z axis
// (x towards y): how a moon's orbit plane is laid into the ecliptic.
inline Vector3 TurnedAboutX(const Vector3& v, double degrees) {
  const double c = CosDeg(degrees), s = SinDeg(degrees);
  return {v[0], v[1] * c - v[2] * s, v[1] * s + v[2] * c};
}
inline Vector3 TurnedAboutZ(const Vector3& v, double degrees) {
  const double c = CosDeg(degrees), s = SinDeg(degrees);
  return {v[0] * c - v[1] * s, v[0] * s + v[1] * c, v[2]};
}

}  // namespace kestrava
