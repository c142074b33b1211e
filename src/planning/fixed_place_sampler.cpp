#include "planning/fixed_place_sampler.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>

#include "common/angles.h"

namespace kestrava {

namespace {

constexpr double kMjdZero = 2400000.5;  // Julian Date of MJD 0

}  // namespace

BodySampler FixedPlaceSampler(double raDeg, double decDeg, const ObserverPlace& place) {
  const double dec = DegreesToRadians(decDeg);
  const double latitude = DegreesToRadians(place.LatitudeDeg);
  return [=](double mjdUt) {
    const double sidereal = RadiansToDegrees(eraGmst82(kMjdZero, mjdUt)) + place.LongitudeDeg;
    const double hourAngle = sidereal - raDeg;
    const double h = DegreesToRadians(hourAngle);
    const double sinAltitude =
        std::sin(latitude) * std::sin(dec) + std::cos(latitude) * std::cos(dec) * std::cos(h);
    BodySample sample;
    sample.AltitudeDeg = RadiansToDegrees(std::asin(std::clamp(sinAltitude, -1.0, 1.0)));
    sample.HourAngleDeg = hourAngle;
    return sample;
  };
}

}  // namespace kestrava
