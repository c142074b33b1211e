#include "astro/tangent_plane.h"

#include <cmath>

#include "common/angles.h"

namespace kestrava {

TangentPlane::TangentPlane(const SkyPosition& centre)
    : centre_(centre),
      sinDec_(std::sin(centre.Dec / RadToDeg)),
      cosDec_(std::cos(centre.Dec / RadToDeg)) {
  const double sinRa = std::sin(centre.Ra / RadToDeg);
  const double cosRa = std::cos(centre.Ra / RadToDeg);
  towards_ = {cosDec_ * cosRa, cosDec_ * sinRa, sinDec_};
  east_ = {-sinRa, cosRa, 0};
  north_ = {-sinDec_ * cosRa, -sinDec_ * sinRa, cosDec_};
}

std::optional<TangentOffset> TangentPlane::ToPlane(const SkyPosition& place) const {
  const double dec = place.Dec / RadToDeg;
  // Reduced first, so that places either side of 0 h keep their precision.
  const double dra = std::remainder(place.Ra - centre_.Ra, 360.0) / RadToDeg;
  const double sinDec = std::sin(dec);
  const double cosDec = std::cos(dec);
  const double cosDra = std::cos(dra);
  // The cosine of the place's distance from the centre.
  const double towards = sinDec * sinDec_ + cosDec * cosDec_ * cosDra;
  if (towards < kHorizon) return std::nullopt;
  return TangentOffset{cosDec * std::sin(dra) / towards,
                       (sinDec * cosDec_ - cosDec * sinDec_ * cosDra) / towards};
}

SkyPosition TangentPlane::ToSky(const TangentOffset& offset) const {
  const double across = cosDec_ - offset.Eta * sinDec_;
  double ra = centre_.Ra + std::atan2(offset.Xi, across) * RadToDeg;
  ra = std::fmod(ra, 360.0);
  if (ra < 0) ra += 360;
  if (ra >= 360) ra = 0;  // a tiny negative value rounded up by the addition
  const double dec =
      std::atan2(sinDec_ + offset.Eta * cosDec_, std::hypot(offset.Xi, across)) * RadToDeg;
  return {ra, dec};
}

}  // namespace kestrava
