/*
 * Finds how high a J2000 target stands now and at its highest, both with refraction, and words the
 * case where it is below the horizon. Both altitudes share one direction of date; only the
 * sidereal angle differs.
 */
#include "devices/target_sky.h"

#include "astro/horizontal.h"
#include "astro/refraction.h"
#include "astro/sky_places.h"
#include "common/angles.h"
#include "common/number_writer.h"

namespace kestrava {

TargetSky SkyOfTarget(const J2000Place& target, const LinkSettings& link) {
  // Read once, so that the place of date and the sidereal time belong to the same instant.
  const std::chrono::system_clock::time_point instant = link.Now();
  const OfDatePosition ofDate = link.Frames.J2000ToOfDate(target, instant);
  const double raRad = DegreesToRadians(HoursToDegrees(ofDate.RaHours));
  const Vector3 direction = DirectionOf(raRad, DegreesToRadians(ofDate.DecDeg));
  const double latitudeRad = DegreesToRadians(link.Place.Latitude);
  // East is positive, and the sum may leave [0, 2 pi): 1.0 rad at -90° gives about -0.57.
  const double siderealRad =
      link.Frames.GreenwichSiderealRad(instant) + DegreesToRadians(link.Place.Longitude);
  const double now = AltitudeOf(EquatorToHorizon(siderealRad, latitudeRad), direction);
  // On the meridian the sidereal time equals the right ascension.
  const double highest = AltitudeOf(EquatorToHorizon(raRad, latitudeRad), direction);
  return {RefractedAltitudeDeg(now), RefractedAltitudeDeg(highest)};
}

// Expects a target for which BelowHorizon holds: the sign is flipped for the text, so -23.4 reads
// as 23.4.
std::string BelowHorizonText(const TargetSky& sky, const LinkSettings& link) {
  const std::string latitude = FixedText(link.Place.Latitude, 1) + "\u00b0";
  if (sky.HighestAltitudeDeg <= 0) {
    return "the target never rises at latitude " + latitude + ": at its highest it stays " +
           FixedText(-sky.HighestAltitudeDeg, 1) + "\u00b0 below the horizon";
  }
  return "the target is now " + FixedText(-sky.AltitudeDeg, 1) +
         "\u00b0 below the horizon at latitude " + latitude + ", longitude " +
         FixedText(link.Place.Longitude, 1) + "\u00b0";
}

}  // namespace kestrava
