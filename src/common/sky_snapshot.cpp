/*
 * Converts places between the catalogue's frame and the drawn one. A place in degrees becomes a
 * unit vector, takes the star step or its inverse, and is turned back into degrees; a frame not of
 * date skips all this and hands places on as they are.
 */
#include "common/sky_snapshot.h"

#include <algorithm>
#include <cmath>

#include "common/angles.h"

namespace kestrava {
namespace {

std::array<double, 3> DirectionOf(double raDeg, double decDeg) {
  const double ra = DegreesToRadians(raDeg), dec = DegreesToRadians(decDeg);
  return {std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra), std::sin(dec)};
}

// Right ascension in [0, 360) and declination of a unit vector, degrees.
template <typename Place>
Place PlaceOf(const std::array<double, 3>& v) {
  // Taking the declination from atan2 rather than asin keeps it accurate near the poles and
  // defined when rounding leaves the vector slightly longer than 1.
  return {NormalisedDegrees(RadiansToDegrees(std::atan2(v[1], v[0]))),
          RadiansToDegrees(std::atan2(v[2], std::hypot(v[0], v[1])))};
}

std::array<double, 3> Stepped(const StarStep& step, std::array<double, 3> v) {
  ApplyStarStep(step, v[0], v[1], v[2]);
  return v;
}

}  // namespace

DrawnPlace CatalogueFrame::Drawn(J2000Place place) const {
  // Returned as given, so the right ascension is not brought into [0, 360) here.
  if (!ofDate_) return {place.Ra, place.Dec};
  return PlaceOf<DrawnPlace>(Stepped(step_, DirectionOf(place.Ra, place.Dec)));
}

J2000Place CatalogueFrame::CatalogueOf(DrawnPlace place) const {
  if (!ofDate_) return {place.Ra, place.Dec};
  return PlaceOf<J2000Place>(InverseStarStep(step_, DirectionOf(place.Ra, place.Dec)));
}

void CatalogueFrame::StepAll(std::span<const std::array<double, 3>> in,
                             std::span<std::array<double, 3>> out) const {
  if (ofDate_) {
    StepDirections(step_, in, out);
  } else {
    std::copy(in.begin(), in.end(), out.begin());
  }
}

double CatalogueFrame::ReachDeg() const {
  return ofDate_ ? RadiansToDegrees(StarStepReach(step_)) : 0;
}

}  // namespace kestrava
