#include "astro/tangent_plane.h"

#include <erfa.h>
#include <erfam.h>

namespace kestrava {

namespace {

constexpr double kRadiansPerDegree = ERFA_DD2R;

}  // namespace

std::optional<TangentOffset> SkyToTangent(const SkyPosition& centre, const SkyPosition& place) {
  TangentOffset offset;
  // ERFA reports 0 only for a place on the near side of the plane, clear of the horizon.
  if (eraTpxes(place.Ra * kRadiansPerDegree, place.Dec * kRadiansPerDegree,
               centre.Ra * kRadiansPerDegree, centre.Dec * kRadiansPerDegree, &offset.Xi,
               &offset.Eta) != 0) {
    return std::nullopt;
  }
  return offset;
}

SkyPosition TangentToSky(const SkyPosition& centre, const TangentOffset& offset) {
  double ra = 0;
  double dec = 0;
  eraTpsts(offset.Xi, offset.Eta, centre.Ra * kRadiansPerDegree, centre.Dec * kRadiansPerDegree,
           &ra, &dec);
  return {ra / kRadiansPerDegree, dec / kRadiansPerDegree};
}

}  // namespace kestrava
