#include "planning/true_samplers.h"

#include "astro/apparent_frame.h"
#include "astro/star_places.h"
#include "astro/true_bodies.h"
#include "common/angles.h"
#include "common/body_slots.h"

namespace kestrava {

BodySampler TrueBodySampler(int slot, const Observer& place, const Ephemeris& ephemeris) {
  return [slot, observer = place, &ephemeris](double mjdUt) {
    const ApparentFrame frame = MakeApparentFrame(mjdUt, ephemeris);
    const TrueBody body = ComputeTrueBodies(frame, observer, ephemeris).Bodies[slot];
    BodySample sample;
    sample.AltitudeDeg = body.AirlessAltitudeDeg;
    sample.HourAngleDeg =
        RadiansToDegrees(frame.ApparentSiderealRad - body.Topocentric.RaRad) + observer.Longitude;
    // Planets rise and set at their centre; the Sun and the Moon at the upper limb.
    if (slot == kSun || slot == kMoon) sample.SemiDiameterDeg = body.DiameterArcsec / 7200;
    return sample;
  };
}

BodySampler TrueStarSampler(const J2000Place& j2000, double mjdUt, const Observer& place,
                            const Ephemeris& ephemeris) {
  const ApparentFrame frame = MakeApparentFrame(mjdUt, ephemeris);
  const ApparentPlace ofDate = J2000ToApparent(frame, j2000);
  return FixedPlaceSampler(RadiansToDegrees(ofDate.RaRad), RadiansToDegrees(ofDate.DecRad), place,
                           SiderealClockOf(frame));
}

}  // namespace kestrava
