#include "observing/tonight_list.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "astro/apparent_frame.h"
#include "astro/body_sources.h"
#include "astro/horizontal.h"
#include "astro/star_places.h"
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
    if (curve < 0) shift = std::clamp(0.5 * (a - c) / curve, -0.5, 0.5);
  }
  entry.BestMjd = std::min(end, start + (i + shift) * kStepDays);
  entry.BestAltitudeDeg = altitudes[i];
}

// Fills the entry from altitudes sampled every step from start; false when
// it never reaches the altitude.
bool FromAltitudes(const std::vector<double>& altitudes, double start, double end,
                   double minAltitude, TonightEntry& entry) {
  const auto up = [minAltitude](double a) { return a >= minAltitude; };
  const auto first = std::find_if(altitudes.begin(), altitudes.end(), up);
  if (first == altitudes.end()) return false;
  const auto last = std::find_if(altitudes.rbegin(), altitudes.rend(), up);
  entry.UpFromMjd = start + (first - altitudes.begin()) * kStepDays;
  entry.UpToMjd = std::min(end, start + (altitudes.rend() - last - 1) * kStepDays);
  Highest(altitudes, start, end, entry);
  return true;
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
  const ApparentFrame frame = MakeApparentFrame(middle, ephemeris);
  const double middleSidereal = RadiansToDegrees(frame.ApparentSiderealRad) + place.Longitude;
  std::vector<TonightEntry> entries;
  std::vector<double> altitudes(grid.Mjd.size());

  // A place at rest on the sky, or a star moved to the middle of the span:
  // its apparent place there serves the whole night.
  const auto addFixed = [&](ObjectRef object, J2000Place j2000, double magnitude) {
    const ApparentPlace ofDate = J2000ToApparent(frame, j2000, FixedMotion(sky, object));
    const double ra = RadiansToDegrees(ofDate.RaRad);
    // Never that high anywhere in the sky: no need to sample.
    if (90 - std::fabs(place.Latitude - RadiansToDegrees(ofDate.DecRad)) < filter.MinAltitudeDeg)
      return;
    const Vector3 direction = DirectionOf(ofDate);
    for (size_t i = 0; i < grid.Mjd.size(); ++i)
      altitudes[i] = AltitudeOf(grid.EquatorToHorizon[i], direction);
    TonightEntry entry;
    entry.Object = object;
    entry.Magnitude = magnitude;
    if (!FromAltitudes(altitudes, span.StartMjd, span.EndMjd, filter.MinAltitudeDeg, entry)) return;
    entry.TransitMjd = middle - SignedDegrees(middleSidereal - ra) / kSiderealDegPerDay;
    entries.push_back(entry);
  };

  for (uint32_t i = 0; i < sky.Stars.size(); ++i) {
    const NamedStar& s = sky.Stars[i];
    if (s.Magnitude > filter.MagnitudeLimit || !HasWord("star", filter.TypeWord)) continue;
    addFixed({ObjectKind::Star, i}, {s.RaJ2000, s.DecJ2000}, s.Magnitude);
  }
  for (uint32_t i = 0; i < sky.DeepSky.size(); ++i) {
    const DeepSkyObject& d = sky.DeepSky[i];
    if (!d.Magnitude || *d.Magnitude > filter.MagnitudeLimit) continue;
    // A dark nebula's number is its opacity, not a brightness: listed only
    // when asked for by type.
    const std::string type(DeepSkyTypeName(d.Type));
    if (!HasWord(type, filter.TypeWord) || (d.Type == "dn" && filter.TypeWord.empty())) continue;
    addFixed({ObjectKind::DeepSky, i}, {d.RaJ2000, d.DecJ2000}, *d.Magnitude);
  }

  // The Moon and the planets move: each sampled by the true method.
  std::vector<SolarSystemObject> atMiddle;
  FillSolarSystem({SkyMethod::True, middle, place, &frame, &ephemeris}, atMiddle);
  for (uint32_t b = 0; b < sky.Bodies.size(); ++b) {
    const SolarSystemObject* now = FindBody(atMiddle, sky.Bodies[b].Name);
    if (!now || now->Kind == BodyKind::Sun || now->True->Magnitude > filter.MagnitudeLimit)
      continue;
    const ObjectRef object{ObjectKind::Body, b};
    if (!HasWord(MakeObjectCard(sky, object).Type, filter.TypeWord)) continue;
    const BodySampler body = TrueBodySampler(now->Name, place, ephemeris);
    std::vector<BodySample> samples;
    for (size_t i = 0; i < grid.Mjd.size(); ++i) {
      samples.push_back(body(grid.Mjd[i]));
      altitudes[i] = samples.back().AltitudeDeg;
    }
    TonightEntry entry;
    entry.Object = object;
    entry.Magnitude = now->True->Magnitude;
    if (!FromAltitudes(altitudes, span.StartMjd, span.EndMjd, filter.MinAltitudeDeg, entry))
      continue;
    // The hour angle at the middle, once refined where the body has moved.
    double transit = middle - SignedDegrees(body(middle).HourAngleDeg) / kSiderealDegPerDay;
    transit -= SignedDegrees(body(transit).HourAngleDeg) / kSiderealDegPerDay;
    entry.TransitMjd = transit;
    entries.push_back(entry);
  }

  const auto before = [order](const TonightEntry& a, const TonightEntry& b) {
    return order == TonightOrder::Transit ? a.TransitMjd < b.TransitMjd
                                          : a.BestAltitudeDeg > b.BestAltitudeDeg;
  };
  const size_t kept = std::min(limit, entries.size());
  std::partial_sort(entries.begin(), entries.begin() + kept, entries.end(), before);
  entries.resize(kept);
  for (TonightEntry& e : entries) {
    const HorizonPass pass = FindHorizonPass(
        ObjectSampler(sky, e.Object, e.BestMjd, place, ephemeris), e.BestMjd, place.HorizonDipDeg);
    e.RiseMjd = pass.Rise;
    e.SetMjd = pass.Set;
  }
  return entries;
}

}  // namespace kestrava
