// Everything the main view computes for one instant with the bodies switched on.
#include <benchmark/benchmark.h>

#include "astro/constants.h"
#include "astro/horizontal.h"
#include "astro/moon.h"
#include "astro/planets.h"
#include "astro/time_base.h"

namespace kestrava {
namespace {

void BM_WholeInstant(benchmark::State& state) {
  TimeBase t;
  t.CurYear = 2000;
  t.CurMonth = 1;
  t.CurDay = 1;
  t.CurDayFraction = 0.5;
  t.Longitude = 135;
  const double latitudeRad = 35 * Pi / 180;
  for (auto _ : state) {
    ComputeMjd(t);
    const PlanetPositions planets = ComputePlanets(t);
    const EquatorialPosition moon = ComputeMoon(t);
    const double age = ComputeMoonAge(t);
    for (int slot = kFirstBody; slot <= kLastPlanet; ++slot) {
      benchmark::DoNotOptimize(EquatorialToHorizontal(planets.BodyRa[slot], planets.BodyDec[slot],
                                                      t.SiderealRad, latitudeRad));
    }
    benchmark::DoNotOptimize(EquatorialToHorizontal(moon.Ra, moon.Dec, t.SiderealRad, latitudeRad));
    benchmark::DoNotOptimize(age);
    // Move the instant a little so no result can be carried over.
    t.CurDayFraction += 1e-6;
  }
}
BENCHMARK(BM_WholeInstant);

}  // namespace
}  // namespace kestrava

BENCHMARK_MAIN();
