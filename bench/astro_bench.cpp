// Everything the main view computes for one instant with the bodies switched on:
// the sky snapshot, and the azimuth and altitude of every body in it.
#include <benchmark/benchmark.h>

#include "astro/compute_sky.h"
#include "common/body_slots.h"

namespace kestrava {
namespace {

void BM_WholeInstant(benchmark::State& state) {
  TimeBase t;
  t.CurYear = 2000;
  t.CurMonth = 1;
  t.CurDay = 1;
  t.CurDayFraction = 0.5;
  const Observer where{135, 35};
  for (auto _ : state) {
    const SkySnapshot sky = ComputeSkySnapshot(SkyMethod::Classic, InstantOfLocalClock(t), where);
    for (int slot = kFirstBody; slot <= kBodyCount; ++slot) {
      benchmark::DoNotOptimize(HorizontalOf(sky, sky.Bodies[slot]));
    }
    benchmark::DoNotOptimize(sky.MoonAge);
    // Move the instant a little so no result can be carried over.
    t.CurDayFraction += 1e-6;
  }
}
BENCHMARK(BM_WholeInstant);

}  // namespace
}  // namespace kestrava

BENCHMARK_MAIN();
