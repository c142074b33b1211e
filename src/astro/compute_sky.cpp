#include "astro/compute_sky.h"

#include "astro/constants.h"
#include "astro/moon.h"
#include "astro/planets.h"

namespace kestrava {

namespace {

void ComputeClassic(SkySnapshot& sky) {
  const PlanetPositions planets = PlanetsAt(sky.At.Mjd);
  for (int slot = kFirstBody; slot <= kLastPlanet; ++slot) {
    sky.Planets[slot] = {planets.BodyRa[slot], planets.BodyDec[slot]};
    sky.Bodies[slot] = {planets.BodyRa[slot], planets.BodyDec[slot]};
  }
  const EquatorialPosition moon = MoonAt(sky.At.Mjd);
  sky.Moon = {moon.Ra, moon.Dec};
  sky.Bodies[kMoon] = {moon.Ra, moon.Dec};
  sky.MoonAge = MoonAgeAt(sky.At.Mjd);
}

}  // namespace

Instant InstantOfLocalClock(const TimeBase& t) {
  return InstantOfClockReading(t, kZoneAheadOfUt);
}

Instant InstantOfClockReading(const TimeBase& t, std::chrono::seconds fromUtc) {
  // Whole seconds over 86400 leave 9 hours as exactly 0.375 days, the
  // classic clock's offset bit for bit.
  const double offsetDays = static_cast<double>(fromUtc.count()) / 86400;
  return {ClockReadingToMjd(t, offsetDays), offsetDays};
}

SkySnapshot ComputeSkySnapshot(SkyMethod method, const Instant& at, const Observer& where) {
  SkySnapshot sky;
  sky.Method = method;
  sky.At = at;
  sky.Where = where;
  sky.LatitudeRad = where.Latitude * Pi / 180;
  TimeBase sidereal;
  sidereal.Mjd = at.Mjd;
  sidereal.Longitude = where.Longitude;
  ComputeSidereal(sidereal);
  sky.SiderealRad = sidereal.SiderealRad;
  sky.SiderealDeg = sidereal.SiderealDeg;
  sky.Catalogue = CatalogueFrame(method);
  switch (method) {
    case SkyMethod::Classic:
      ComputeClassic(sky);
      break;
  }
  return sky;
}

HorizontalPosition HorizontalOf(const SkySnapshot& sky, DrawnPlace place) {
  return EquatorialToHorizontal(place.Ra, place.Dec, sky.SiderealRad, sky.LatitudeRad);
}

}  // namespace kestrava
