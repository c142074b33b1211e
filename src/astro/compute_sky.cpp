#include "astro/compute_sky.h"

#include <cmath>

#include "astro/body_sources.h"
#include "astro/constants.h"
#include "astro/refraction.h"
#include "astro/star_places.h"

namespace kestrava {

namespace {

constexpr double kDegPerRad = 180 / Pi;

void ComputeClassic(SkySnapshot& sky) {
  TimeBase sidereal;
  sidereal.Mjd = sky.At.Mjd;
  sidereal.Longitude = sky.Where.Longitude;
  ComputeSidereal(sidereal);
  sky.SiderealRad = sidereal.SiderealRad;
  sky.SiderealDeg = sidereal.SiderealDeg;
  FillSolarSystem({SkyMethod::Classic, sky.At.Mjd, sky.Where}, sky.Bodies);
}

void ComputeTrue(SkySnapshot& sky, const Ephemeris& ephemeris) {
  const ApparentFrame frame = MakeApparentFrame(sky.At.Mjd, ephemeris);
  sky.DeltaTSeconds = frame.DeltaTSeconds;
  double local = std::fmod(frame.ApparentSiderealRad + sky.Where.Longitude / kDegPerRad, 2 * Pi);
  if (local < 0) local += 2 * Pi;
  sky.SiderealRad = local;
  sky.SiderealDeg = local * kDegPerRad;
  sky.Catalogue = CatalogueFrame(StarStepOf(frame));
  const double c = std::cos(local), s = std::sin(local);
  const double sinLat = std::sin(sky.LatitudeRad), cosLat = std::cos(sky.LatitudeRad);
  sky.EquatorToHorizon = {
      {{sinLat * c, sinLat * s, -cosLat}, {s, -c, 0}, {cosLat * c, cosLat * s, sinLat}}};

  FillSolarSystem({SkyMethod::True, sky.At.Mjd, sky.Where, &frame, &ephemeris}, sky.Bodies);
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
                               const Ephemeris* ephemeris) {
  SkySnapshot sky;
  sky.Method = method == SkyMethod::True && ephemeris ? SkyMethod::True : SkyMethod::Classic;
  sky.At = at;
  sky.Where = where;
  sky.LatitudeRad = where.Latitude * Pi / 180;
  switch (sky.Method) {
    case SkyMethod::Classic:
      ComputeClassic(sky);
      break;
    case SkyMethod::True:
      ComputeTrue(sky, *ephemeris);
      break;
  }
  return sky;
}

HorizontalPosition HorizontalOf(const SkySnapshot& sky, DrawnPlace place) {
  HorizontalPosition p =
      EquatorialToHorizontal(place.Ra, place.Dec, sky.SiderealRad, sky.LatitudeRad);
  if (sky.Method == SkyMethod::True) p.Altitude = RefractedAltitudeDeg(p.Altitude);
  return p;
}

HorizontalPosition CatalogueHorizontalOf(const SkySnapshot& sky, J2000Place place) {
  if (sky.Method != SkyMethod::True) return HorizontalOf(sky, sky.Catalogue.Drawn(place));
  const double ra = place.Ra / kDegPerRad, dec = place.Dec / kDegPerRad;
  std::array<double, 3> v = {std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra),
                             std::sin(dec)};
  sky.Catalogue.Step(v);
  const auto& m = sky.EquatorToHorizon;
  const double south = m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2];
  const double west = m[1][0] * v[0] + m[1][1] * v[1];
  const double up = m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2];
  double azimuth = std::atan2(west, south) * kDegPerRad;
  if (azimuth <= 0) azimuth += 360;
  HorizontalPosition p;
  p.Azimuth = static_cast<float>(azimuth);
  p.Altitude = RefractedAltitudeDeg(std::asin(std::fmax(-1.0, std::fmin(1.0, up))) * kDegPerRad);
  return p;
}

}  // namespace kestrava
