#include "planning/true_samplers.h"

#include <erfa.h>
#include <erfam.h>

#include <cassert>
#include <optional>
#include <string>

#include "astro/apparent_frame.h"
#include "astro/body_sources.h"
#include "astro/star_places.h"

namespace kestrava {

BodySampler TrueBodySampler(std::string_view name, const ObserverPlace& place,
                            const Ephemeris& ephemeris) {
  const Observer observer{place.LongitudeDeg, place.LatitudeDeg, place.ElevationMetres};
  return [name = std::string(name), observer, &ephemeris](double mjdUt) {
    const ApparentFrame frame = MakeApparentFrame(mjdUt, ephemeris);
    const std::optional<SolarSystemObject> body =
        ComputeSolarSystemObject({SkyMethod::True, mjdUt, observer, &frame, &ephemeris}, name);
    assert(body);
    BodySample sample;
    if (!body) return sample;
    const TrueBodyPlaces& places = *body->True;
    sample.AltitudeDeg = places.AirlessAltitude;
    sample.HourAngleDeg =
        frame.ApparentSiderealRad * ERFA_DR2D - places.Topocentric.Ra + observer.Longitude;
    // Planets rise and set at their centre; the Sun and the Moon at the upper limb.
    if (body->Kind == BodyKind::Sun || body->Kind == BodyKind::Moon)
      sample.SemiDiameterDeg = places.DiameterArcsec / 7200;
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
                            const ObserverPlace& place, const Ephemeris& ephemeris) {
  const PlaceOfDate ofDate = ApparentPlaceOfDate(raJ2000Deg, decJ2000Deg, mjdUt, ephemeris);
  return FixedPlaceSampler(ofDate.RaDeg, ofDate.DecDeg, place);
}

}  // namespace kestrava
