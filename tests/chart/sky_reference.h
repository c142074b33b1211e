#pragma once

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <utility>

#include "astro/tangent_plane.h"

namespace kestrava {

// Spherical geometry from ERFA's separation and position angle and from the
// spherical triangle, to check the tangent-plane code by other means.

// The angle between two places, degrees.
inline double Separation(const SkyPosition& a, const SkyPosition& b) {
  return eraSeps(a.Ra * ERFA_DD2R, a.Dec * ERFA_DD2R, b.Ra * ERFA_DD2R, b.Dec * ERFA_DD2R) /
         ERFA_DD2R;
}

// Position angle of b seen from a, degrees east of north in [0, 360).
inline double PositionAngle(const SkyPosition& a, const SkyPosition& b) {
  const double angle =
      eraPas(a.Ra * ERFA_DD2R, a.Dec * ERFA_DD2R, b.Ra * ERFA_DD2R, b.Dec * ERFA_DD2R) / ERFA_DD2R;
  return angle < 0 ? angle + 360 : angle;
}

// The place `distance` degrees from `from` at a position angle, by the
// spherical triangle's cosine rule.
inline SkyPosition Offset(const SkyPosition& from, double positionAngle, double distance) {
  const double d0 = from.Dec * ERFA_DD2R;
  const double pa = positionAngle * ERFA_DD2R;
  const double r = distance * ERFA_DD2R;
  const double dec =
      std::asin(std::sin(d0) * std::cos(r) + std::cos(d0) * std::sin(r) * std::cos(pa));
  const double dra = std::atan2(std::sin(pa) * std::sin(r) * std::cos(d0),
                                std::cos(r) - std::sin(d0) * std::sin(dec));
  return {eraAnp(from.Ra * ERFA_DD2R + dra) / ERFA_DD2R, dec / ERFA_DD2R};
}

// Where the gnomonic projection puts a place on the 7000 x 5500 surface of a
// chart `field` degrees high about a centre (its top and bottom edges, through
// the centre, field degrees apart), from the place's distance r and position
// angle seen from the centre (ERFA): tan r from the centre along that angle,
// east to the left.
inline std::pair<double, double> ReferencePoint(double ra, double dec, double centreRa,
                                                double centreDec, double field) {
  const SkyPosition centre{centreRa, centreDec};
  const double radius = std::tan(Separation(centre, {ra, dec}) * ERFA_DD2R);
  const double angle = PositionAngle(centre, {ra, dec}) * ERFA_DD2R;
  const double unitsPerRadian = 2750 / std::tan(field / 2 * ERFA_DD2R);
  return {3500 - radius * std::sin(angle) * unitsPerRadian,
          2750 - radius * std::cos(angle) * unitsPerRadian};
}

}  // namespace kestrava
