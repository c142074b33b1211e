#include "planning/true_samplers.h"

#include <erfa.h>
#include <erfam.h>

#include "astro/apparent_frame.h"
#include "astro/star_places.h"
#include "astro/true_bodies.h"
#include "common/body_slots.h"

namespace kestrava {

BodySampler TrueBodySampler(int slot, const Observer& place, const Ephemeris& ephemeris) {
  return [slot, observer = place, &ephemeris](double mjdUt) {
    const ApparentFrame frame = MakeApparentFrame(mjdUt, ephemeris);
    const TrueBody body = ComputeTrueBodies(frame, observer, ephemeris).Bodies[slot];
    BodySample sample;
    sample.AltitudeDeg = body.AirlessAltitudeDeg;
    sample.HourAngleDeg =
        (frame.ApparentSiderealRad - body.Topocentric.RaRad) * ERFA_DR2D + observer.Longitude;
    // Planets rise and set at their centre; the Sun and the Moon at the upper limb.
    if (slot == kSun || slot == kMoon) sample.SemiDiameterDeg = body.DiameterArcsec / 7200;
    return sample;
  };
}

PlaceOfDate ApparentPlaceOfDate(double raJ2000Deg, double decJ2000Deg, double mjdUt,
                                const Ephemeris& ephemeris) {
  const ApparentFrame frame = MakeApparentFrame(mjdUt, ephemeris);
  const ApparentPlace ofDate =
      J2000ToApparent(frame, AstrometricPlace{raJ2000Deg * ERFA_DD2R, decJ2000Deg * ERFA_DD2R});
  return {ofDate.RaRad * ERFA_DR2D, ofDate.DecRad * ERFA_DR2D};
}

BodySampler TrueStarSampler(double raJ2000Deg, double decJ2000Deg, double mjdUt,
                            const Observer& place, const Ephemeris& ephemeris) {
  const PlaceOfDate ofDate = ApparentPlaceOfDate(raJ2000Deg, decJ2000Deg, mjdUt, ephemeris);
  return FixedPlaceSampler(ofDate.RaDeg, ofDate.DecDeg, place);
}

}  // namespace kestrava
