/*
 * Gives a chart its sky, handing back the copy in `kept` while the method, both instants, the
 * place, the ephemeris and the imported orbits equal the last call's. Values are compared exactly,
 * the ephemeris and the orbits by pointer alone. Otherwise the sky is computed and stored with its
 * inputs for the next call.
 */
#include "chart/chart_sky.h"

#include "astro/compute_sky.h"

namespace kestrava {
namespace {

bool SamePlace(const Observer& a, const Observer& b) {
  return a.Longitude == b.Longitude && a.Latitude == b.Latitude &&
         a.ElevationMetres == b.ElevationMetres && a.HorizonDipDeg == b.HorizonDipDeg &&
         a.Name == b.Name && a.Zone == b.Zone;
}

bool SameInstant(const Instant& a, const Instant& b) {
  return a.Mjd == b.Mjd && a.ZoneOffsetDays == b.ZoneOffsetDays;
}

}  // namespace

SkySnapshot ChartSkyOf(const ObservingState& state, const Ephemeris* ephemeris,
                       const ImportedBodies* imported, ChartSkyKeeper& kept) {
  const ObservingInstant& when = state.Instant;
  const ChartSkyKeeper::Inputs inputs{state.Method, when.At,  when.PlanetsShownAt,
                                      state.Place,  ephemeris, imported};
  if (const auto& last = kept.inputs_;
      last && last->Method == inputs.Method && SameInstant(last->At, inputs.At) &&
      SameInstant(last->PlanetsShownAt, inputs.PlanetsShownAt) &&
      SamePlace(last->Place, inputs.Place) && last->FromEphemeris == ephemeris &&
      last->Imported == imported) {
    return kept.sky_;
  }
  SkySnapshot sky = ComputeSkySnapshot(state.Method, when.At, state.Place, ephemeris, imported);
  // Set before the sky is stored, so the kept copy already carries the age.
  kept.MoonAge.SetTrueAge(sky, ephemeris);
  // Tests the method of the computed sky, not the one asked for; only the bodies are then taken
  // from the second instant.
  if (sky.Method == SkyMethod::Classic && when.PlanetsShownAt.Mjd != when.At.Mjd) {
    sky.Bodies =
        ComputeSkySnapshot(SkyMethod::Classic, when.PlanetsShownAt, state.Place, nullptr).Bodies;
  }
  kept.inputs_ = inputs;
  kept.sky_ = sky;
  return sky;
}

}  // namespace kestrava
