/*
 * Collects an object's horizon events over one clock day and, for the Sun, its dawns and dusks at
 * each twilight depth, all found with a single sampler.
 */
#include "observing/object_day.h"

#include <algorithm>

namespace kestrava {

ObjectDay ComputeObjectDay(const SkyCatalogue& sky, ObjectRef object, const LookMoment& moment,
                           const Observer& place, const Ephemeris& ephemeris) {
  ObjectDay day;
  day.StartMjd = moment.DayStartMjd();
  const SkyObject seen = SkyObjectOf(sky, object);
  const BodySampler sampler =
      ObjectSampler(seen, moment.MjdUt, place, ephemeris, sky.Imported.get());
  day.Horizon = FindHorizonDay(sampler, day.StartMjd, place.HorizonDipDeg);
  if (!seen.Body || seen.Body->Kind != BodyKind::Sun) return day;
  for (const TwilightDepth& depth : kTwilightDepths) {
    const TwilightDay twilight = FindTwilightDay(sampler, day.StartMjd, depth.SunAltitudeDeg);
    for (double dawn : twilight.Dawns) day.Twilights.push_back({dawn, depth.Name, true});
    for (double dusk : twilight.Dusks) day.Twilights.push_back({dusk, depth.Name, false});
  }
  // The events arrive grouped by depth, with dawns ahead of dusks, so they need sorting to come
  // out in time order.
  std::sort(day.Twilights.begin(), day.Twilights.end(),
            [](const TwilightEvent& a, const TwilightEvent& b) { return a.MjdUt < b.MjdUt; });
  return day;
}

}  // namespace kestrava
