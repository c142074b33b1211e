#include "chart/chart_sky.h"

#include "astro/compute_sky.h"

namespace kestrava {

SkySnapshot ChartSkyOf(const ObservingState& state, const Ephemeris* ephemeris,
                       const ImportedBodies* imported) {
  const ObservingInstant& when = state.Instant;
  SkySnapshot sky = ComputeSkySnapshot(state.Method, when.At, state.Place, ephemeris, imported);
  if (sky.Method == SkyMethod::Classic && when.PlanetsShownAt.Mjd != when.At.Mjd) {
    sky.Bodies =
        ComputeSkySnapshot(SkyMethod::Classic, when.PlanetsShownAt, state.Place, nullptr).Bodies;
  }
  return sky;
}

}  // namespace kestrava
