#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "observing/object_now.h"

namespace kestrava {

// A span of the night, MJD (UT).
struct NightSpan {
  double StartMjd = 0;
  double EndMjd = 0;
  // The Sun stays below the altitude for the whole 24 hours from the clock
  // day's noon (the polar night), which are then the span.
  bool SunBelowAllDay = false;
};

// The night that follows the clock's day of the moment, within the 24 hours
// from the day's noon: from the Sun's centre going down through altitudeDeg
// (or from noon, when it is already below and does not go down through it)
// to its coming up again (or the 24 hours' end). None when the Sun stays
// above the altitude (the white nights).
std::optional<NightSpan> NightBelow(const LookMoment& moment, const Observer& place,
                                    const Ephemeris& ephemeris, double sunAltitudeDeg);

// The span on the user's clock, offsetDays ahead of UT: "2026-01-15 18:21
// to 2026-01-16 05:20", followed for a polar night by ", dark all day: the
// Sun stays below -18°" (sunAltitudeDeg, the altitude it was found for).
std::string NightSpanText(const NightSpan& span, double offsetDays, double sunAltitudeDeg);

// From sunset (upper limb on the refracted horizon, lowered by the place's
// dip) to sunrise, the same way.
std::optional<NightSpan> SunsetToSunrise(const LookMoment& moment, const Observer& place,
                                         const Ephemeris& ephemeris);

// Which objects the list takes; by default what a newcomer would look at.
struct TonightFilter {
  double MinAltitudeDeg = 20;
  // None for the limit of each type (NewcomerMagnitudeLimit).
  std::optional<double> MagnitudeLimit;
  // A word of the type ("galaxy", "cluster", "nebula", "star", "planet");
  // empty for every type. Constellations and the Sun are never listed.
  std::string TypeWord;
};

// The faintest a newcomer would look for, by the words of the type: stars
// to 2 (the bright ones that have names), clusters to 6, galaxies, nebulae,
// star-forming regions and remnants to 8.5, the Moon and the planets (and
// anything else) to 6.
double NewcomerMagnitudeLimit(const std::string& type);

// Whether a newcomer would know the object by its name: the Moon and the
// planets, a star with a proper name, Messier's objects and the deep-sky
// objects brighter than 5 with a common name.
bool IsWellKnown(const SkyCatalogue& sky, ObjectRef object);

// BestTime: the well known first, each group by the time it stands highest
// (the brighter first at the same time); Transit: by the culmination;
// Altitude: highest first.
enum class TonightOrder { BestTime, Transit, Altitude };

struct TonightEntry {
  ObjectRef Object;
  double BestMjd = 0;  // when it stands highest within the span
  double BestAltitudeDeg = 0;
  double UpFromMjd = 0;  // the first and last moment of the span above the altitude
  double UpToMjd = 0;
  double TransitMjd = 0;  // the culmination nearest the middle of the span
  double Magnitude = 0;
  // The rise before and the set after BestMjd, as the card finds them; none
  // where it stays up for two days either way.
  std::optional<double> RiseMjd;
  std::optional<double> SetMjd;
};

// What is above the filter's altitude at some time of the span, of the types
// and magnitudes it takes, sorted as asked, at most limit entries, each with
// its rise and set over the place's horizon.
std::vector<TonightEntry> ListTonight(const SkyCatalogue& sky, const NightSpan& span,
                                      const Observer& place, const Ephemeris& ephemeris,
                                      const TonightFilter& filter, TonightOrder order,
                                      size_t limit);

}  // namespace kestrava
