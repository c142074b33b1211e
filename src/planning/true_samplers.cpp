/*
 * Makes samplers for the horizon solver: a solar-system body is computed anew at each instant,
 * frame included, while a star's place is computed once and handed to FixedPlaceSampler, so that
 * only the sidereal time moves.
 */
#include "planning/true_samplers.h"

#include <cassert>
#include <optional>
#include <string>

#include "astro/apparent_frame.h"
#include "astro/body_sources.h"
#include "astro/star_places.h"
#include "common/angles.h"

namespace kestrava {

BodySampler TrueBodySampler(std::string_view name, const Observer& place,
                            const Ephemeris& ephemeris, const ImportedBodies* imported) {
  // The name and the observer are copied, so the caller's may go before the sampler does; the
  // ephemeris and the imported bodies are only pointed to.
  return [name = std::string(name), observer = place, &ephemeris, imported](double mjdUt) {
    const ApparentFrame frame = MakeApparentFrame(mjdUt, ephemeris);
    const std::optional<SolarSystemObject> body =
        ComputeSolarSystemObject(
            {SkyMethod::True, mjdUt, observer, &frame, &ephemeris, imported}, name);
    assert(body);
    BodySample sample;
    // Where asserts are compiled out, a name not found gives a sample of zeros.
    if (!body) return sample;
    const TrueBodyPlaces& places = *body->True;
    sample.AltitudeDeg = places.AirlessAltitude;
    sample.HourAngleDeg =
        RadiansToDegrees(frame.ApparentSiderealRad) - places.Topocentric.Ra + observer.Longitude;
    // Planets rise and set at their centre; the Sun and the Moon at the upper limb.
    if (body->Kind == BodyKind::Sun || body->Kind == BodyKind::Moon)
      sample.SemiDiameterDeg = places.DiameterArcsec / 7200;
    return sample;
  };
}

BodySampler TrueStarSampler(const J2000Place& j2000, double mjdUt, const Observer& place,
                            const Ephemeris& ephemeris, const StarMotion& motion) {
  // One frame gives both the star's place and the clock, so the hour angle takes both from the
  // same instant.
  const ApparentFrame frame = MakeApparentFrame(mjdUt, ephemeris);
  const ApparentPlace ofDate = J2000ToApparent(frame, j2000, motion);
  return FixedPlaceSampler(RadiansToDegrees(ofDate.RaRad), RadiansToDegrees(ofDate.DecRad), place,
                           SiderealClockOf(frame));
}

}  // namespace kestrava
