#include "devices/target_sky.h"

#include <cstdio>

#include "astro/horizontal.h"
#include "astro/refraction.h"
#include "common/angles.h"

namespace kestrava {

TargetSky SkyOfTarget(const J2000Position& target, const LinkSettings& link) {
  const std::chrono::system_clock::time_point instant = link.Now();
  const OfDatePosition ofDate = link.Frames.J2000ToOfDate(target, instant);
  const double siderealRad =
      link.Frames.GreenwichSiderealRad(instant) + link.Place.Longitude / RadToDeg;
  const double raDeg = ofDate.RaHours * 15;
  const double latitudeRad = link.Place.Latitude / RadToDeg;
  const HorizontalPosition now =
      EquatorialToHorizontal(raDeg, ofDate.DecDeg, siderealRad, latitudeRad);
  // On the meridian the sidereal time equals the right ascension.
  const HorizontalPosition highest =
      EquatorialToHorizontal(raDeg, ofDate.DecDeg, raDeg / RadToDeg, latitudeRad);
  return {RefractedAltitudeDeg(now.Altitude), RefractedAltitudeDeg(highest.Altitude)};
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
