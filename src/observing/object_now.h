#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/imported_orbit.h"
#include "planning/fixed_place_sampler.h"
#include "planning/horizon_events.h"
#include "search/sky_object.h"

namespace kestrava {

class Ephemeris;

// The moment an object is looked at: the instant (UT) and the offset of the
// user's clock, whose midnight begins the day of the rise and the set.
struct LookMoment {
  double MjdUt = 0;
  double ZoneOffsetDays = 0;
  // The UT instant of the midnight that begins the clock's day of MjdUt.
  double DayStartMjd() const;
  // An event on the clock: "19:52" on the moment's date, else "2027-01-04
  // 03:12"; "—" for none. The card's events and tonight's rises and sets.
  std::string EventText(const std::optional<double>& mjdUt) const;
};

// The Sun's three twilights of the night in progress or to come: each the
// Sun's stay below the twilight's altitude, from its dusk to its dawn.
struct Twilights {
  AltitudeStay Civil;
  AltitudeStay Nautical;
  AltitudeStay Astronomical;
};

// What an object's card shows of the moment, by the true method.
struct ObjectNow {
  LookMoment Moment;       // when it is looked at
  double RaOfDateDeg = 0;  // apparent, true equator and equinox of date
  double DecOfDateDeg = 0;
  // A body's place of date taken back to J2000 (its astrometric place from
  // the observer), the frame catalogues and mounts take; none for the rest,
  // whose catalogue place the card has.
  std::optional<J2000Place> BodyJ2000;
  double AzimuthDeg = 0;   // from north through east
  double AltitudeDeg = 0;  // refracted
  HorizonPassage Passage;  // the one in progress, else the next
  std::optional<Twilights> SunTwilights;
  std::optional<double> MoonIlluminated;  // 0..1
  std::optional<double> MoonAgeDays;
  std::optional<double> DistanceAu;  // the Moon and the planets
  std::optional<double> BodyMagnitude;
  std::optional<double> ElementEpochJd;  // an imported orbit's osculation epoch, TT
  // A satellite's range and light, and its passes that rise within
  // kSatellitePassDays (kCardSatellitePasses at most), the one in progress first.
  std::optional<SatelliteSighting> Satellite;
  std::vector<SatellitePass> NextPasses;
};

inline constexpr double kSatellitePassDays = 2;
inline constexpr size_t kCardSatellitePasses = 3;

// The sampler of an object for the day about mjdUt: bodies by the true
// method at each instant (with the catalogue's imported orbits, which must
// outlive the sampler), the rest at their apparent place of date.
BodySampler ObjectSampler(const SkyObject& object, double mjdUt, const Observer& place,
                          const Ephemeris& ephemeris, const ImportedBodies* imported);

ObjectNow ComputeObjectNow(const SkyCatalogue& sky, ObjectRef object, const LookMoment& moment,
                           const Observer& place, const Ephemeris& ephemeris);

}  // namespace kestrava
