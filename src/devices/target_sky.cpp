#include "devices/target_sky.h"

#include <cstdio>

#include "astro/horizontal.h"
#include "astro/refraction.h"
#include "astro/sky_places.h"
#include "common/angles.h"

namespace kestrava {

TargetSky SkyOfTarget(const J2000Place& target, const LinkSettings& link) {
  const std::chrono::system_clock::time_point instant = link.Now();
  const OfDatePosition ofDate = link.Frames.J2000ToOfDate(target, instant);
  const double raRad = DegreesToRadians(HoursToDegrees(ofDate.RaHours));
  const Vector3 direction = DirectionOf(raRad, DegreesToRadians(ofDate.DecDeg));
  const double latitudeRad = DegreesToRadians(link.Place.Latitude);
  const double siderealRad =
      link.Frames.GreenwichSiderealRad(instant) + DegreesToRadians(link.Place.Longitude);
  const double now = AltitudeOf(EquatorToHorizon(siderealRad, latitudeRad), direction);
  // On the meridian the sidereal time equals the right ascension.
  const double highest = AltitudeOf(EquatorToHorizon(raRad, latitudeRad), direction);
  return {RefractedAltitudeDeg(now), RefractedAltitudeDeg(highest)};
}

std::string BelowHorizonText(const TargetSky& sky, const LinkSettings& link) {
  char text[160];
  if (sky.HighestAltitudeDeg <= 0) {
    std::snprintf(text, sizeof text,
                  "the target never rises at latitude %.1f\u00b0: at its highest it stays "
                  "%.1f\u00b0 below the horizon",
                  link.Place.Latitude, -sky.HighestAltitudeDeg);
  } else {
    std::snprintf(text, sizeof text,
                  "the target is now %.1f\u00b0 below the horizon at latitude %.1f\u00b0, "
                  "longitude %.1f\u00b0",
                  -sky.AltitudeDeg, link.Place.Latitude, link.Place.Longitude);
  }
  return text;
}

}  // namespace kestrava
