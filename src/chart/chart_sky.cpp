#include "chart/chart_sky.h"

#include "astro/compute_sky.h"

namespace kestrava {

SkySnapshot ChartSkyOf(const ObservingState& state, const Ephemeris* ephemeris) {
  const ObservingInstant& when = state.Instant;
  SkySnapshot sky = ComputeSkySnapshot(state.Method, when.At, state.Place, ephemeris);
  if (sky.Method == SkyMethod::Classic && when.PlanetsShownAt.Mjd != when.At.Mjd) {
    const SkySnapshot shown =
        ComputeSkySnapshot(SkyMethod::Classic, when.PlanetsShownAt, state.Place, nullptr);
    sky.Planets = shown.Planets;
    sky.Moon = shown.Moon;
    sky.MoonAge = shown.MoonAge;
    sky.Bodies = shown.Bodies;
  }
  return sky;
}

}  // namespace kestrava
