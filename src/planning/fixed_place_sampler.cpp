#include "planning/fixed_place_sampler.h"

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>

namespace kestrava {

namespace {

constexpr double kDegPerRad = 180.0 / ERFA_DPI;
constexpr double kMjdZero = 2400000.5;  // Julian Date of MJD 0

}  // namespace

BodySampler FixedPlaceSampler(double raDeg, double decDeg, const Observer& place) {
  const double dec = decDeg / kDegPerRad;
  const double latitude = place.Latitude / kDegPerRad;
  return [=](double mjdUt) {
    const double sidereal = eraGmst82(kMjdZero, mjdUt) * kDegPerRad + place.Longitude;
    const double hourAngle = sidereal - raDeg;
    const double h = hourAngle / kDegPerRad;
    const double sinAltitude =
        std::sin(latitude) * std::sin(dec) + std::cos(latitude) * std::cos(dec) * std::cos(h);
    BodySample sample;
    sample.AltitudeDeg = std::asin(std::clamp(sinAltitude, -1.0, 1.0)) * kDegPerRad;
    sample.HourAngleDeg = hourAngle;
    return sample;
  };
}

}  // namespace kestrava
