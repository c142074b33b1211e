/*
 * Projects sky places onto the plane touching the sphere at a centre, and back. ToPlane and ToSky
 * need only the centre's sine and cosine. The constructor's three axes serve the header's
 * DirectionToPlane, which gives the same offsets from a unit vector.
 */
#include "astro/tangent_plane.h"

#include <cmath>

#include "common/angles.h"

namespace kestrava {

TangentPlane::TangentPlane(const SkyPosition& centre)
    : centre_(centre),
      sinDec_(std::sin(DegreesToRadians(centre.Dec))),
      cosDec_(std::cos(DegreesToRadians(centre.Dec))) {
  const double sinRa = std::sin(DegreesToRadians(centre.Ra));
  const double cosRa = std::cos(DegreesToRadians(centre.Ra));
  towards_ = {cosDec_ * cosRa, cosDec_ * sinRa, sinDec_};
  east_ = {-sinRa, cosRa, 0};
  north_ = {-sinDec_ * cosRa, -sinDec_ * sinRa, cosDec_};
}

std::optional<TangentOffset> TangentPlane::ToPlane(const SkyPosition& place) const {
  const double dec = DegreesToRadians(place.Dec);
  // Reduced first, so that places either side of 0 h keep their precision.
  const double dra = DegreesToRadians(std::remainder(place.Ra - centre_.Ra, 360.0));
  const double sinDec = std::sin(dec);
  const double cosDec = std::cos(dec);
  const double cosDra = std::cos(dra);
  // The cosine of the place's distance from the centre.
  const double towards = sinDec * sinDec_ + cosDec * cosDec_ * cosDra;
  // Tested before the division: beyond 90 degrees a negative cosine would mirror the place onto
  // the plane.
  if (towards < kHorizon) return std::nullopt;
  return TangentOffset{cosDec * std::sin(dra) / towards,
                       (sinDec * cosDec_ - cosDec * sinDec_ * cosDra) / towards};
}

SkyPosition TangentPlane::ToSky(const TangentOffset& offset) const {
  // Negative once the point lies past the pole, and atan2 then turns the right ascension by 180
  // degrees. From Dec 60 with Eta 1, across is -0.366 and Dec comes out as 75.
  const double across = cosDec_ - offset.Eta * sinDec_;
  const double ra = NormalisedDegrees(centre_.Ra + RadiansToDegrees(std::atan2(offset.Xi, across)));
  const double dec =
      RadiansToDegrees(std::atan2(sinDec_ + offset.Eta * cosDec_, std::hypot(offset.Xi, across)));
  return {ra, dec};
}

}  // namespace kestrava
