// The true method's per-instant cost: the frame, all bodies apparent and
// topocentric, with the planets' moons, and the star step for a whole chart
// catalogue.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "astro/apparent_frame.h"
#include "astro/body_sources.h"
#include "astro/chebyshev_ephemeris.h"
#include "astro/series_theories.h"
#include "astro/star_places.h"
#include "astro/true_bodies.h"

namespace kestrava {
namespace {

constexpr double kStartMjd = 61055.875;  // 2026-01-15 21:00 UTC
const Observer kBerlin{13.40, 52.52, 34};

const ChebyshevEphemeris& Fit() {
  static const ChebyshevEphemeris fit = [] {
    CollectedMessages messages;
    return *ChebyshevEphemeris::Read(KESTRAVA_DATA_DIR "/EPHEM.CHB", messages);
  }();
  return fit;
}

void BM_TrueFrameAndAllBodies(benchmark::State& state) {
  const ChebyshevEphemeris& eph = Fit();
  double mjd = kStartMjd;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeTrueBodies(MakeApparentFrame(mjd, eph), kBerlin, eph));
    mjd += 1e-4;  // a new instant each time, so nothing carries over
  }
}
BENCHMARK(BM_TrueFrameAndAllBodies);

// The whole list a snapshot holds: the bodies above and the moons of Jupiter
// and Saturn, each placed from its planet.
void BM_TrueFrameAndTheWholeList(benchmark::State& state) {
  const ChebyshevEphemeris& eph = Fit();
  double mjd = kStartMjd;
  std::vector<SolarSystemObject> objects;
  for (auto _ : state) {
    const ApparentFrame frame = MakeApparentFrame(mjd, eph);
    FillSolarSystem({SkyMethod::True, mjd, kBerlin, &frame, &eph}, objects);
    benchmark::DoNotOptimize(objects.data());
    mjd += 1e-4;
  }
}
BENCHMARK(BM_TrueFrameAndTheWholeList);

void BM_TrueFrameOnly(benchmark::State& state) {
  double mjd = kStartMjd;
  for (auto _ : state) {
    benchmark::DoNotOptimize(MakeApparentFrame(mjd, Fit()));
    mjd += 1e-4;
  }
}
BENCHMARK(BM_TrueFrameOnly);

void BM_FullSeriesAllBodies(benchmark::State& state) {
  CollectedMessages messages;
  const auto series = SeriesTheories::Read(KESTRAVA_DATA_DIR "/SERIES.BIN", messages);
  double mjd = kStartMjd;
  for (auto _ : state) {
    benchmark::DoNotOptimize(ComputeTrueBodies(MakeApparentFrame(mjd, *series), kBerlin, *series));
    mjd += 1e-4;
  }
}
BENCHMARK(BM_FullSeriesAllBodies)->Unit(benchmark::kMicrosecond);

// The chart's catalogue: 110,000 stars spread over the sky, J2000 to of date.
void BM_StarStepChartCatalogue(benchmark::State& state) {
  std::vector<Vector3> j2000(110000), ofDate(j2000.size());
  for (size_t i = 0; i < j2000.size(); ++i) {
    const double z = 2 * (i + 0.5) / j2000.size() - 1;  // even in area
    j2000[i] = DirectionOf(std::fmod(i * 2.399963, 6.283185307), std::asin(z));
  }
  double mjd = kStartMjd;
  for (auto _ : state) {
    J2000ToApparentDirections(MakeApparentFrame(mjd, Fit()), j2000, ofDate);
    benchmark::DoNotOptimize(ofDate.data());
    mjd += 1e-4;
  }
}
BENCHMARK(BM_StarStepChartCatalogue)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestrava

BENCHMARK_MAIN();
