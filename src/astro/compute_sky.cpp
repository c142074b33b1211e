/*
 * Computes the sky of one instant and observer into a snapshot, and turns places into azimuth and
 * altitude from that snapshot. ComputeSkySnapshot settles the method and has the sidereal time,
 * latitude and bodies filled in. HorizontalOf and CatalogueHorizontalOf then branch on the
 * snapshot's Method, so the horizon matrix and diurnal aberration that ComputeTrue alone sets are
 * used only for a true sky.
 */
#include "astro/compute_sky.h"

#include <erfa.h>

#include "astro/body_sources.h"
#include "astro/refraction.h"
#include "astro/sky_places.h"
#include "astro/star_places.h"
#include "common/angles.h"

namespace kestrava {

namespace {

void ComputeClassic(SkySnapshot& sky) {
  sky.LatitudeRad = sky.Where.Latitude * kClassicPi / 180;
  // Serves only to carry values: the instant and longitude go in, and ComputeSidereal leaves its
  // results in the same object.
  TimeBase sidereal;
  sidereal.Mjd = sky.At.Mjd;
  sidereal.Longitude = sky.Where.Longitude;
  ComputeSidereal(sidereal);
  sky.SiderealRad = sidereal.SiderealRad;
  sky.SiderealDeg = sidereal.SiderealDeg;
  FillSolarSystem({SkyMethod::Classic, sky.At.Mjd, sky.Where}, sky.Bodies);
}

void ComputeTrue(SkySnapshot& sky, const Ephemeris& ephemeris, const ImportedBodies* imported) {
  const ApparentFrame frame = MakeApparentFrame(sky.At.Mjd, ephemeris);
  sky.DeltaTSeconds = frame.DeltaTSeconds;
  sky.LatitudeRad = DegreesToRadians(sky.Where.Latitude);
  // eraAnp brings the sum into [0, 2 pi): 350 degrees plus a longitude of 20 gives 10, not 370.
  const double local = eraAnp(frame.ApparentSiderealRad + DegreesToRadians(sky.Where.Longitude));
  sky.SiderealRad = local;
  sky.SiderealDeg = RadiansToDegrees(local);
  sky.Catalogue = CatalogueFrame(StarStepOf(frame));
  sky.EquatorToHorizon = EquatorToHorizon(local, sky.LatitudeRad);
  sky.DiurnalAberration = DiurnalAberrationOf(sky.Where.Latitude, sky.Where.ElevationMetres);

  // The input points to frame, a local of this function, so the pointer is valid only during this
  // call.
  FillSolarSystem({SkyMethod::True, sky.At.Mjd, sky.Where, &frame, &ephemeris, imported},
                  sky.Bodies);
}

// A true place as the horizon view takes it: the azimuth from the south
// through west in (0, 360], single precision, and the altitude refracted.
HorizontalPosition InTheView(const HorizonPlace& place) {
  // Half a turn changes the origin from north to south: 0 becomes 180 and 270 becomes 90, while
  // exactly 180 becomes 360 rather than 0.
  HorizontalPosition p;
  p.Azimuth =
      static_cast<float>(place.AzimuthDeg <= 180 ? place.AzimuthDeg + 180 : place.AzimuthDeg - 180);
  p.Altitude = RefractedAltitudeDeg(place.AltitudeDeg);
  return p;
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

SkySnapshot ComputeSkySnapshot(SkyMethod method, const Instant& at, const Observer& where,
                               const Ephemeris* ephemeris, const ImportedBodies* imported) {
  SkySnapshot sky;
  // Settled before the switch, so ComputeTrue is reached only with an ephemeris to dereference.
  sky.Method = method == SkyMethod::True && ephemeris ? SkyMethod::True : SkyMethod::Classic;
  sky.At = at;
  sky.Where = where;
  switch (sky.Method) {
    case SkyMethod::Classic:
      ComputeClassic(sky);
      break;
    case SkyMethod::True:
      ComputeTrue(sky, *ephemeris, imported);
      break;
  }
  return sky;
}

HorizontalPosition HorizontalOf(const SkySnapshot& sky, DrawnPlace place) {
  if (sky.Method != SkyMethod::True)
    return EquatorialToHorizontal(place.Ra, place.Dec, sky.SiderealRad, sky.LatitudeRad);
  return InTheView(HorizonPlaceOf(
      sky.EquatorToHorizon, DirectionOf(DegreesToRadians(place.Ra), DegreesToRadians(place.Dec))));
}

HorizontalPosition CatalogueHorizontalOf(const SkySnapshot& sky, J2000Place place) {
  if (sky.Method != SkyMethod::True) return HorizontalOf(sky, sky.Catalogue.Drawn(place));
  Vector3 v = DirectionOf(place);
  // Changes v in place, and has to come before the horizon matrix, which is built from the
  // sidereal time of date.
  sky.Catalogue.Step(v);
  return InTheView(HorizonPlaceOf(sky.EquatorToHorizon, v, sky.DiurnalAberration));
}

}  // namespace kestrava
