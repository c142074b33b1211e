#include "observing/object_now.h"

#include <cmath>

#include "astro/apparent_frame.h"
#include "astro/body_sources.h"
#include "astro/horizontal.h"
#include "astro/refraction.h"
#include "astro/star_places.h"
#include "common/angles.h"
#include "planning/true_samplers.h"

namespace kestrava {

namespace {

constexpr double kNextRiseDays = 2;

std::optional<double> NextRise(const BodySampler& body, double mjdUt, double horizonDipDeg) {
  const auto crossings = FindAltitudeCrossings(
      body, [&](const BodySample& s) { return RiseSetAltitudeDeg(s, horizonDipDeg); }, mjdUt,
      kNextRiseDays);
  for (const AltitudeCrossing& c : crossings)
    if (c.Rising) return c.MjdUt;
  return std::nullopt;
}

}  // namespace

double LookMoment::DayStartMjd() const {
  return std::floor(MjdUt + ZoneOffsetDays) - ZoneOffsetDays;
}

std::optional<J2000Place> FixedJ2000Place(const SkyCatalogue& sky, ObjectRef object) {
  switch (object.Kind) {
    case ObjectKind::Body:
      return std::nullopt;
    case ObjectKind::Constellation:
      return J2000Place{sky.Constellations[object.Index].RaJ2000,
                        sky.Constellations[object.Index].DecJ2000};
    case ObjectKind::Star:
      return J2000Place{sky.Stars[object.Index].RaJ2000, sky.Stars[object.Index].DecJ2000};
    case ObjectKind::DeepSky:
      return J2000Place{sky.DeepSky[object.Index].RaJ2000, sky.DeepSky[object.Index].DecJ2000};
  }
  return std::nullopt;
}

StarMotion FixedMotion(const SkyCatalogue& sky, ObjectRef object) {
  if (object.Kind != ObjectKind::Star) return {};
  const NamedStar& s = sky.Stars[object.Index];
  return StarMotionOf(J2000Place{s.RaJ2000, s.DecJ2000}, s.Motion);
}

BodySampler ObjectSampler(const SkyCatalogue& sky, ObjectRef object, double mjdUt,
                          const Observer& place, const Ephemeris& ephemeris) {
  if (const auto fixed = FixedJ2000Place(sky, object))
    return TrueStarSampler(*fixed, mjdUt, place, ephemeris, FixedMotion(sky, object));
  return TrueBodySampler(sky.Bodies[object.Index].Name, place, ephemeris);
}

ObjectNow ComputeObjectNow(const SkyCatalogue& sky, ObjectRef object, const LookMoment& moment,
                           const Observer& place, const Ephemeris& ephemeris) {
  const ApparentFrame frame = MakeApparentFrame(moment.MjdUt, ephemeris);
  ObjectNow now;
  if (const auto fixed = FixedJ2000Place(sky, object)) {
    const ApparentPlace ofDate = J2000ToApparent(frame, *fixed, FixedMotion(sky, object));
    now.RaOfDateDeg = RadiansToDegrees(ofDate.RaRad);
    now.DecOfDateDeg = RadiansToDegrees(ofDate.DecRad);
    const Matrix3 horizon =
        EquatorToHorizon(frame.ApparentSiderealRad + DegreesToRadians(place.Longitude),
                         DegreesToRadians(place.Latitude));
    const HorizonPlace up = HorizonPlaceOf(horizon, DirectionOf(ofDate));
    now.AzimuthDeg = up.AzimuthDeg;
    now.AltitudeDeg = RefractedAltitudeDeg(up.AltitudeDeg);
  } else {
    std::vector<SolarSystemObject> objects;
    FillSolarSystem({SkyMethod::True, moment.MjdUt, place, &frame, &ephemeris}, objects);
    if (const SolarSystemObject* body = FindBody(objects, sky.Bodies[object.Index].Name)) {
      const TrueBodyPlaces& places = *body->True;
      now.RaOfDateDeg = places.Topocentric.Ra;
      now.DecOfDateDeg = places.Topocentric.Dec;
      now.AzimuthDeg = places.Azimuth;
      now.AltitudeDeg = places.Altitude;
      if (body->Kind == BodyKind::Moon) {
        now.MoonIlluminated = places.Illuminated;
        now.MoonAgeDays = body->AgeDays;
      }
      if (body->Kind != BodyKind::Sun) {
        now.DistanceAu = places.DistanceAu;
        now.BodyMagnitude = places.Magnitude;
      }
    }
  }
  const BodySampler sampler = ObjectSampler(sky, object, moment.MjdUt, place, ephemeris);
  const double dayStart = moment.DayStartMjd();
  now.Events = FindHorizonEvents(sampler, dayStart, place.HorizonDipDeg);
  if (now.AltitudeDeg < 0) now.NextRise = NextRise(sampler, moment.MjdUt, place.HorizonDipDeg);
  if (object.Kind == ObjectKind::Body && sky.Bodies[object.Index].Kind == BodyKind::Sun) {
    now.SunTwilights = Twilights{FindTwilight(sampler, dayStart, kCivilTwilightDeg),
                                 FindTwilight(sampler, dayStart, kNauticalTwilightDeg),
                                 FindTwilight(sampler, dayStart, kAstronomicalTwilightDeg)};
  }
  return now;
}

}  // namespace kestrava
