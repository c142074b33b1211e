#include "observing/object_now.h"

#include <cmath>

#include "astro/apparent_frame.h"
#include "astro/horizontal.h"
#include "astro/refraction.h"
#include "astro/star_places.h"
#include "astro/true_bodies.h"
#include "common/angles.h"
#include "common/body_slots.h"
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

BodySampler ObjectSampler(const SkyCatalogue& sky, ObjectRef object, double mjdUt,
                          const Observer& place, const Ephemeris& ephemeris) {
  if (const auto fixed = FixedJ2000Place(sky, object))
    return TrueStarSampler(*fixed, mjdUt, place, ephemeris);
  return TrueBodySampler(static_cast<int>(object.Index), place, ephemeris);
}

ObjectNow ComputeObjectNow(const SkyCatalogue& sky, ObjectRef object, const LookMoment& moment,
                           const Observer& place, const Ephemeris& ephemeris) {
  const ApparentFrame frame = MakeApparentFrame(moment.MjdUt, ephemeris);
  ObjectNow now;
  if (const auto fixed = FixedJ2000Place(sky, object)) {
    const ApparentPlace ofDate = J2000ToApparent(frame, *fixed);
    now.RaOfDateDeg = RadiansToDegrees(ofDate.RaRad);
    now.DecOfDateDeg = RadiansToDegrees(ofDate.DecRad);
    const Matrix3 horizon =
        EquatorToHorizon(frame.ApparentSiderealRad + DegreesToRadians(place.Longitude),
                         DegreesToRadians(place.Latitude));
    const HorizonPlace up = HorizonPlaceOf(horizon, DirectionOf(ofDate));
    now.AzimuthDeg = up.AzimuthDeg;
    now.AltitudeDeg = RefractedAltitudeDeg(up.AltitudeDeg);
  } else {
    const int slot = static_cast<int>(object.Index);
    const TrueBodies bodies = ComputeTrueBodies(frame, place, ephemeris);
    const TrueBody& body = bodies.Bodies[slot];
    now.RaOfDateDeg = RadiansToDegrees(body.Topocentric.RaRad);
    now.DecOfDateDeg = RadiansToDegrees(body.Topocentric.DecRad);
    now.AzimuthDeg = body.AzimuthDeg;
    now.AltitudeDeg = body.AltitudeDeg;
    if (slot == kMoon) {
      now.MoonIlluminated = body.Illuminated;
      now.MoonAgeDays = bodies.MoonAgeDays;
    }
    if (slot != kSun) {
      now.DistanceAu = body.DistanceAu;
      now.BodyMagnitude = body.Magnitude;
    }
  }
  const BodySampler sampler = ObjectSampler(sky, object, moment.MjdUt, place, ephemeris);
  const double dayStart = moment.DayStartMjd();
  now.Events = FindHorizonEvents(sampler, dayStart, place.HorizonDipDeg);
  if (now.AltitudeDeg < 0) now.NextRise = NextRise(sampler, moment.MjdUt, place.HorizonDipDeg);
  if (object.Kind == ObjectKind::Body && object.Index == kSun) {
    now.SunTwilights = Twilights{FindTwilight(sampler, dayStart, kCivilTwilightDeg),
                                 FindTwilight(sampler, dayStart, kNauticalTwilightDeg),
                                 FindTwilight(sampler, dayStart, kAstronomicalTwilightDeg)};
  }
  return now;
}

}  // namespace kestrava
