/*
 * Works out the direction and the observer's angles once, so that each call of the sampler only
 * turns them by the sidereal time of its instant.
 */
#include "planning/fixed_place_sampler.h"

#include "astro/horizontal.h"
#include "astro/sky_places.h"
#include "common/angles.h"

namespace kestrava {

BodySampler FixedPlaceSampler(double raDeg, double decDeg, const Observer& place,
                              const SiderealClock& clock) {
  const Vector3 direction = DirectionOf(DegreesToRadians(raDeg), DegreesToRadians(decDeg));
  const double longitude = DegreesToRadians(place.Longitude);
  const double latitude = DegreesToRadians(place.Latitude);
  return [=](double mjdUt) {
    const double localSidereal = clock.At(mjdUt) + longitude;
    BodySample sample;
    sample.AltitudeDeg = AltitudeOf(EquatorToHorizon(localSidereal, latitude), direction);
    // Left unfolded: sidereal time 10 and right ascension 350 give -340, the same as 20 west.
    sample.HourAngleDeg = RadiansToDegrees(localSidereal) - raDeg;
    return sample;
  };
}

}  // namespace kestrava
