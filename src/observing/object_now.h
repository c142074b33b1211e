#pragma once

#include <optional>

#include "common/j2000_place.h"
#include "common/star_step.h"
#include "planning/fixed_place_sampler.h"
#include "planning/horizon_events.h"
#include "search/sky_catalogue.h"

namespace kestrava {

class Ephemeris;

// The moment an object is looked at: the instant (UT) and the offset of the
// user's clock, whose midnight begins the day of the rise and the set.
struct LookMoment {
  double MjdUt = 0;
  double ZoneOffsetDays = 0;
  // The UT instant of the midnight that begins the clock's day of MjdUt.
  double DayStartMjd() const;
};

// The Sun's three twilights of the day.
struct Twilights {
  TwilightEvents Civil;
  TwilightEvents Nautical;
  TwilightEvents Astronomical;
};

// What an object's card shows of the moment, by the true method.
struct ObjectNow {
  double RaOfDateDeg = 0;  // apparent, true equator and equinox of date
  double DecOfDateDeg = 0;
  double AzimuthDeg = 0;   // from north through east
  double AltitudeDeg = 0;  // refracted
  HorizonEvents Events;    // of the clock's day
  // When it is below the horizon now: its next rise within two days.
  std::optional<double> NextRise;
  std::optional<Twilights> SunTwilights;
  std::optional<double> MoonIlluminated;  // 0..1
  std::optional<double> MoonAgeDays;
  std::optional<double> DistanceAu;  // the Moon and the planets
  std::optional<double> BodyMagnitude;
};

// The sampler of an object for the day about mjdUt: bodies by the true
// method at each instant, the rest at their apparent place of date.
BodySampler ObjectSampler(const SkyCatalogue& sky, ObjectRef object, double mjdUt,
                          const Observer& place, const Ephemeris& ephemeris);

// The J2000 place of an object that stays put on the sky (a star, a deep-sky
// object, the place of a constellation's name); none for a body.
std::optional<J2000Place> FixedJ2000Place(const SkyCatalogue& sky, ObjectRef object);
// Its space motion from that place: a star's of STARMOVE.TBL, none for the others.
StarMotion FixedMotion(const SkyCatalogue& sky, ObjectRef object);

ObjectNow ComputeObjectNow(const SkyCatalogue& sky, ObjectRef object, const LookMoment& moment,
                           const Observer& place, const Ephemeris& ephemeris);

}  // namespace kestrava
