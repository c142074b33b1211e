#include "observing/tonight_list.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>

#include "astro/apparent_frame.h"
#include "astro/compute_sky.h"
#include "astro/horizontal.h"
#include "astro/sky_places.h"
#include "common/angles.h"
#include "observing/clock_text.h"
#include "planning/true_samplers.h"
#include "search/object_card.h"

namespace kestrava {

namespace {

constexpr double kStepDays = 10.0 / 1440;

// The night after the noon of the moment's clock day: from the first
// crossing downwards of the altitude, or from noon when the Sun is below it
// then and never crosses it downwards, to the next crossing upwards.
std::optional<NightSpan> NightAfterNoon(const LookMoment& moment, const BodySampler& sun,
                                        const std::function<double(const BodySample&)>& at) {
  const double noon = moment.DayStartMjd() + 0.5;
  const auto crossings = FindAltitudeCrossings(sun, at, noon, 1);
  const auto rising = [](const AltitudeCrossing& c) { return c.Rising; };
  const auto dusk = std::find_if_not(crossings.begin(), crossings.end(), rising);
  const bool fromNoon = dusk == crossings.end();
  if (fromNoon) {
    const BodySample s = sun(noon);
    if (s.AltitudeDeg > at(s)) return std::nullopt;
  }
  const auto dawn = std::find_if(fromNoon ? crossings.begin() : dusk, crossings.end(), rising);
  return NightSpan{fromNoon ? noon : dusk->MjdUt, dawn == crossings.end() ? noon + 1 : dawn->MjdUt,
                   crossings.empty()};
}

// Whether the type has the word, whole ("planet" is not in "planetary
// nebula"), in any case.
bool HasWord(const std::string& type, const std::string& word) {
  if (word.empty()) return true;
  const auto lower = [](std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
  };
  // The added blanks make both ends of the type count as word borders: " galaxy " is found in "
  // spiral galaxy ".
  const std::string text = " " + lower(type) + " ";
  return text.find(" " + lower(word) + " ") != std::string::npos;
}

// The time and height of the highest of the samples, refined by the parabola
// through it and its neighbours.
void Highest(const std::vector<double>& altitudes, double start, double end, TonightEntry& entry) {
  const size_t i = std::max_element(altitudes.begin(), altitudes.end()) - altitudes.begin();
  double shift = 0;
  if (i > 0 && i + 1 < altitudes.size()) {
    const double a = altitudes[i - 1], b = altitudes[i], c = altitudes[i + 1];
    const double curve = a - 2 * b + c;
    // Samples of 40, 42 and 41 give a curve of -3 and a shift of 0.5 * -1 / -3, a sixth of a step
    // later. Three equal heights have no peak to fit and keep a shift of zero, which also avoids
    // dividing by zero.
    if (curve < 0) shift = std::clamp(0.5 * (a - c) / curve, -0.5, 0.5);
  }
  entry.BestMjd = std::min(end, start + (i + shift) * kStepDays);
  // The height is that of the sample itself, not of the parabola's peak; just the time is refined.
  entry.BestAltitudeDeg = altitudes[i];
}

// Fills the entry from altitudes sampled every step from start; false when
// it never reaches the altitude.
bool FromAltitudes(const std::vector<double>& altitudes, double start, double end,
                   double minAltitude, TonightEntry& entry) {
  const auto up = [minAltitude](double a) { return a >= minAltitude; };
  const auto first = std::find_if(altitudes.begin(), altitudes.end(), up);
  if (first == altitudes.end()) return false;
  // Searched from the back, so rend - last - 1 is the forward index of the last sample high
  // enough. For 25, 31, 35, 29 and a minimum of 30 the object is up from step 1 to step 2. A dip
  // below the minimum between the two does not show in the entry.
  const auto last = std::find_if(altitudes.rbegin(), altitudes.rend(), up);
  entry.UpFromMjd = start + (first - altitudes.begin()) * kStepDays;
  entry.UpToMjd = std::min(end, start + (altitudes.rend() - last - 1) * kStepDays);
  Highest(altitudes, start, end, entry);
  return true;
}

// The magnitude each type is listed to when the filter names none.
// "galaxy cluster" before "cluster": a cluster of galaxies is as faint as its galaxies.
constexpr std::pair<const char*, double> kNewcomerLimits[] = {
    {"star", 2},     {"galaxy", 8.5}, {"cluster", 6},
    {"nebula", 8.5}, {"region", 8.5}, {"remnant", 8.5},
};
constexpr double kOtherNewcomerLimit = 6;

// The faintest magnitude any type is listed to: what is fainter costs no record.
double FaintestListed(const TonightFilter& filter) {
  double faintest = kOtherNewcomerLimit;
  for (const auto& limit : kNewcomerLimits) faintest = std::max(faintest, limit.second);
  return filter.MagnitudeLimit.value_or(faintest);
}

// Whether the filter takes the object. Constellations, the Sun and the
// planets' moons (seen with their planet) are never listed, nor what has no
// magnitude; a dark nebula's number is its opacity,
// not a brightness: listed only when asked for by type.
bool Listed(const SkyObject& object, const TonightFilter& filter) {
  if (object.Ref.Kind == ObjectKind::Constellation || !object.Magnitude ||
      *object.Magnitude > filter.MagnitudeLimit.value_or(NewcomerMagnitudeLimit(object.Type)))
    return false;
  if (object.Body &&
      (object.Body->Kind == BodyKind::Sun || object.Body->Kind == BodyKind::PlanetMoon))
    return false;
  if (!HasWord(object.Type, filter.TypeWord)) return false;
  return !filter.TypeWord.empty() || object.Type != DeepSkyTypeName("dn");
}

struct SkyGrid {
  std::vector<double> Mjd;
  std::vector<Matrix3> EquatorToHorizon;  // by the apparent sidereal time of each instant
};

SkyGrid GridOf(const NightSpan& span, const Observer& place, const Ephemeris& ephemeris) {
  SkyGrid grid;
  const int steps = static_cast<int>(std::ceil((span.EndMjd - span.StartMjd) / kStepDays));
  const SiderealClock clock = SiderealClockOf(MakeApparentFrame(span.StartMjd, ephemeris));
  const double longitude = DegreesToRadians(place.Longitude);
  const double latitude = DegreesToRadians(place.Latitude);
  for (int i = 0; i <= steps; ++i) {
    const double t = std::min(span.EndMjd, span.StartMjd + i * kStepDays);
    grid.Mjd.push_back(t);
    grid.EquatorToHorizon.push_back(EquatorToHorizon(clock.At(t) + longitude, latitude));
  }
  return grid;
}

}  // namespace

double NewcomerMagnitudeLimit(const std::string& type) {
  for (const auto& [word, limit] : kNewcomerLimits)
    if (HasWord(type, word)) return limit;
  return kOtherNewcomerLimit;
}

bool IsWellKnown(const SkyCatalogue& sky, ObjectRef object) {
  switch (object.Kind) {
    case ObjectKind::Body:
      return true;
    case ObjectKind::Constellation:
      return false;
    case ObjectKind::Star:
      return !sky.Stars[object.Index].ProperName.empty();
    case ObjectKind::DeepSky: {
      const DeepSkyObject& d = sky.DeepSky[object.Index];
      const bool messier = d.Id.starts_with("M ") || d.OtherId.starts_with("M ");
      return messier || (!d.CommonName.empty() && d.Magnitude && *d.Magnitude <= 5);
    }
  }
  return false;
}

std::optional<NightSpan> NightBelow(const LookMoment& moment, const Observer& place,
                                    const Ephemeris& ephemeris, double sunAltitudeDeg) {
  return NightAfterNoon(moment, TrueBodySampler(kSunName, place, ephemeris),
                        [sunAltitudeDeg](const BodySample&) { return sunAltitudeDeg; });
}

std::optional<NightSpan> SunsetToSunrise(const LookMoment& moment, const Observer& place,
                                         const Ephemeris& ephemeris) {
  const double dip = place.HorizonDipDeg;
  return NightAfterNoon(moment, TrueBodySampler(kSunName, place, ephemeris),
                        [dip](const BodySample& s) { return RiseSetAltitudeDeg(s, dip); });
}

std::string NightSpanText(const NightSpan& span, double offsetDays, double sunAltitudeDeg) {
  std::string text = ClockDateTimeText(span.StartMjd, offsetDays) + " to " +
                     ClockDateTimeText(span.EndMjd, offsetDays);
  if (span.SunBelowAllDay)
    text +=
        ", dark all day: the Sun stays below " + std::to_string(std::lround(sunAltitudeDeg)) + "°";
  return text;
}

std::vector<TonightEntry> ListTonight(const SkyCatalogue& sky, const NightSpan& span,
                                      const Observer& place, const Ephemeris& ephemeris,
                                      const TonightFilter& filter, TonightOrder order,
                                      size_t limit) {
  const SkyGrid grid = GridOf(span, place, ephemeris);
  const double middle = 0.5 * (span.StartMjd + span.EndMjd);
  const SkySnapshot atMiddle =
      ComputeSkySnapshot(SkyMethod::True, {middle, 0}, place, &ephemeris, sky.Imported.get());
  std::vector<TonightEntry> entries;
  std::vector<double> altitudes(grid.Mjd.size());

  const auto consider = [&](ObjectRef ref) {
    const std::optional<double> magnitude = CatalogueMagnitude(sky, ref);
    if (ref.Kind != ObjectKind::Body && (!magnitude || *magnitude > FaintestListed(filter))) return;
    // A body's magnitude is that of the instant; the catalogue's is looked at
    // first, so that the thousands of objects too faint cost no record.
    const SkyObject object =
        ref.Kind == ObjectKind::Body ? SkyObjectOf(sky, ref, atMiddle) : SkyObjectOf(sky, ref);
    if (!Listed(object, filter)) return;
    TonightEntry entry;
    entry.Object = ref;
    entry.Magnitude = *object.Magnitude;
    if (object.Catalogue) {
      // A place at rest on the sky, or a star moved to the middle of the
      // span: its apparent place there serves the whole night, moved and
      // stepped as PlaceAt does it, without the horizon of one instant.
      Vector3 direction = DirectionOf(*object.Catalogue);
      atMiddle.Catalogue.Move(object.Motion, direction);
      atMiddle.Catalogue.Step(direction);
      const ApparentPlace ofDate = PlaceOf<ApparentPlace>(direction);
      // Never that high anywhere in the sky: no need to sample.
      if (90 - std::fabs(place.Latitude - RadiansToDegrees(ofDate.DecRad)) < filter.MinAltitudeDeg)
        return;
      for (size_t i = 0; i < grid.Mjd.size(); ++i)
        altitudes[i] = AltitudeOf(grid.EquatorToHorizon[i], direction);
      if (!FromAltitudes(altitudes, span.StartMjd, span.EndMjd, filter.MinAltitudeDeg, entry))
        return;
      entry.TransitMjd =
          middle -
          SignedDegrees(atMiddle.SiderealDeg - RadiansToDegrees(ofDate.RaRad)) / kSiderealDegPerDay;
    } else {
      // A body moves: sampled by the true method at each instant.
      const BodySampler body = ObjectSampler(object, middle, place, ephemeris, sky.Imported.get());
      for (size_t i = 0; i < grid.Mjd.size(); ++i) altitudes[i] = body(grid.Mjd[i]).AltitudeDeg;
      if (!FromAltitudes(altitudes, span.StartMjd, span.EndMjd, filter.MinAltitudeDeg, entry))
        return;
      // The hour angle at the middle, once refined where the body has moved.
      double transit = middle - SignedDegrees(body(middle).HourAngleDeg) / kSiderealDegPerDay;
      transit -= SignedDegrees(body(transit).HourAngleDeg) / kSiderealDegPerDay;
      entry.TransitMjd = transit;
    }
    entries.push_back(entry);
  };
  for (uint32_t i = 0; i < sky.Stars.size(); ++i) consider({ObjectKind::Star, i});
  for (uint32_t i = 0; i < sky.DeepSky.size(); ++i) consider({ObjectKind::DeepSky, i});
  for (uint32_t i = 0; i < sky.Bodies.size(); ++i) consider({ObjectKind::Body, i});

  const auto before = [order, &sky](const TonightEntry& a, const TonightEntry& b) {
    switch (order) {
      case TonightOrder::BestTime: {
        const bool aKnown = IsWellKnown(sky, a.Object), bKnown = IsWellKnown(sky, b.Object);
        if (aKnown != bKnown) return aKnown;
        return a.BestMjd != b.BestMjd ? a.BestMjd < b.BestMjd : a.Magnitude < b.Magnitude;
      }
      case TonightOrder::Transit:
        return a.TransitMjd < b.TransitMjd;
      case TonightOrder::Altitude:
        return a.BestAltitudeDeg > b.BestAltitudeDeg;
    }
    return false;
  };
  const size_t kept = std::min(limit, entries.size());
  std::partial_sort(entries.begin(), entries.begin() + kept, entries.end(), before);
  entries.resize(kept);
  for (TonightEntry& e : entries) {
    const HorizonPassage pass =
        FindHorizonPassage(ObjectSampler(SkyObjectOf(sky, e.Object), e.BestMjd, place, ephemeris,
                                         sky.Imported.get()),
                           e.BestMjd, place.HorizonDipDeg);
    e.RiseMjd = pass.Rise;
    e.SetMjd = pass.Set;
  }
  return entries;
}

}  // namespace kestrava
