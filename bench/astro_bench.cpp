// Everything the main view computes for one instant with the bodies switched on:
// the sky snapshot, and the azimuth and altitude of every body in it.
#include <benchmark/benchmark.h>

#include "astro/compute_sky.h"
#include "astro/ephemeris_file.h"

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
    for (const SolarSystemObject& body : sky.Bodies) {
      benchmark::DoNotOptimize(HorizontalOf(sky, body.Drawn));
      benchmark::DoNotOptimize(body.AgeDays);
    }
    // Move the instant a little so no result can be carried over.
    t.CurDayFraction += 1e-6;
  }
}
BENCHMARK(BM_WholeInstant);

// The same by the true method: the frame of the instant, all ten bodies
// apparent and topocentric with refraction, the catalogue step set up.
void BM_WholeInstantTrue(benchmark::State& state) {
  EphemerisFile file;
  CollectedMessages messages;
  const Ephemeris* ephemeris = file.In(KESTRAVA_DATA_DIR, messages);
  if (!ephemeris) state.SkipWithError("the shipped ephemeris cannot be read");
  const Observer where{135, 35, 40};
  Instant at{61055.5, kZoneOffsetDays};
  for (auto _ : state) {
    const SkySnapshot sky = ComputeSkySnapshot(SkyMethod::True, at, where, ephemeris);
    for (const SolarSystemObject& body : sky.Bodies) {
      benchmark::DoNotOptimize(HorizontalOf(sky, body.Drawn));
      benchmark::DoNotOptimize(body.AgeDays);
    }
    at.Mjd += 1e-6;
  }
}
BENCHMARK(BM_WholeInstantTrue);

}  // namespace
}  // namespace kestrava

BENCHMARK_MAIN();
