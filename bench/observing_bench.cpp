// What choosing a match and planning the night cost on the shipped data: the
// card of the moment (places and the day's events by the true method),
// tonight's list over every name, and the altitude plot's curves.
#include <benchmark/benchmark.h>

#include "astro/chebyshev_ephemeris.h"
#include "common/body_slots.h"
#include "observing/altitude_plot.h"
#include "observing/object_now.h"
#include "observing/tonight_list.h"

namespace kestrava {
namespace {

// Holds the catalogue and the ephemeris together, so the benchmarks time the computing and not the
// reading of files.
struct Shipped {
  Shipped()
      : sky(LoadSkyCatalogue(KESTRAVA_DATA_DIR, messages)),
        ephemeris(*ChebyshevEphemeris::Read(KESTRAVA_DATA_DIR "/EPHEM.CHB", messages)) {}
  // Must stay declared first: members are built in declaration order, and both loads below report
  // into it.
  CollectedMessages messages;
  SkyCatalogue sky;
  ChebyshevEphemeris ephemeris;
};

// The first call reads the files; later calls, from whichever benchmark, return the same object.
const Shipped& Data() {
  static const Shipped shipped;
  return shipped;
}

const Observer kTokyo{139.7, 35, 0};
// Noon UT plus an offset of 9/24 day, so 21:00 on the local clock.
constexpr LookMoment kEvening{61055.5, 9.0 / 24};
// About 09:21 to 20:20 UT, or 18:21 to 05:20 local time: 11 hours that contain kEvening.
constexpr NightSpan kDarkness{61055.3899, 61055.8469};

void BM_CardOfAStar(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(
        ComputeObjectNow(Data().sky, {ObjectKind::Star, 0}, kEvening, kTokyo, Data().ephemeris));
}
BENCHMARK(BM_CardOfAStar)->Unit(benchmark::kMillisecond);

void BM_CardOfTheSun(benchmark::State& state) {
  for (auto _ : state)
    benchmark::DoNotOptimize(
        ComputeObjectNow(Data().sky, {ObjectKind::Body, kSun}, kEvening, kTokyo, Data().ephemeris));
}
BENCHMARK(BM_CardOfTheSun)->Unit(benchmark::kMillisecond);

void BM_TonightEverythingToMagnitude10(benchmark::State& state) {
  // Set up before the loop, so only the listing is timed.
  TonightFilter filter;
  filter.MagnitudeLimit = 10;
  for (auto _ : state)
    benchmark::DoNotOptimize(ListTonight(Data().sky, kDarkness, kTokyo, Data().ephemeris, filter,
                                         TonightOrder::Transit, 300));
}
BENCHMARK(BM_TonightEverythingToMagnitude10)->Unit(benchmark::kMillisecond);

void BM_AltitudePlotOfThree(benchmark::State& state) {
  // One object of each kind, so that a single plot covers all three kinds of curve.
  const ObjectRef objects[] = {
      {ObjectKind::DeepSky, 0}, {ObjectKind::Star, 0}, {ObjectKind::Body, 5}};
  for (auto _ : state)
    benchmark::DoNotOptimize(
        MakeAltitudePlot(Data().sky, objects, kEvening, kTokyo, Data().ephemeris));
}
BENCHMARK(BM_AltitudePlotOfThree)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrava

// The library's plain main is enough, as nothing here needs a Qt application.
BENCHMARK_MAIN();
