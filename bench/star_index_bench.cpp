// The sky star index on a faint-star file 25 times the shipped one
// (jittered_star_file.h), generated into a temporary directory when the
// program starts.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "astro/sky_places.h"
#include "astro/tangent_plane.h"
#include "catalog/sky_star_index.h"
#include "catalog/star_files.h"
#include "catalog/star_index_cache.h"
#include "chart/chart_frame.h"
#include "chart/gnomonic_chart.h"
#include "common/angles.h"
#include "jittered_star_file.h"

namespace kestrava {
namespace {

constexpr double kField = 9.6;

// The first opening of a chart after the file is installed or changed.
void BuildIndexOf25TimesTheFaintFile(benchmark::State& state) {
  const GeneratedFile& file = Generated();
  for (auto _ : state) {
    const SkyStarIndex index = SkyStarIndex::Build(file.File, kStar3RecordSize);
    if (index.RecordCount() != file.Records) state.SkipWithError("not every record was indexed");
    benchmark::DoNotOptimize(&index);
  }
  state.counters["records"] = static_cast<double>(file.Records);
}
BENCHMARK(BuildIndexOf25TimesTheFaintFile)->Unit(benchmark::kMillisecond);

// The same for the shipped file, the first opening of a chart as installed.
void BuildIndexOfTheShippedFaintFile(benchmark::State& state) {
  const std::filesystem::path shipped = std::filesystem::path(KESTRAVA_DATA_DIR) / kStar3FileName;
  for (auto _ : state) {
    const SkyStarIndex index = SkyStarIndex::Build(shipped, kStar3RecordSize);
    if (index.RecordCount() == 0) state.SkipWithError("the shipped file was not indexed");
    benchmark::DoNotOptimize(&index);
  }
}
BENCHMARK(BuildIndexOfTheShippedFaintFile)->Unit(benchmark::kMillisecond);

// Every later opening: the kept index is checked against the file and reused.
void OpenWithTheKeptIndex(benchmark::State& state) {
  const GeneratedFile& file = Generated();
  StarIndexCache cache;
  cache.Get(file.File, kStar3RecordSize);
  for (auto _ : state) benchmark::DoNotOptimize(cache.Get(file.File, kStar3RecordSize));
  if (cache.Builds() != 1) state.SkipWithError("the index was built again");
}
BENCHMARK(OpenWithTheKeptIndex)->Unit(benchmark::kMicrosecond);

const SkyStarIndex& Index() {
  static const SkyStarIndex index = SkyStarIndex::Build(Generated().File, kStar3RecordSize);
  return index;
}

// The records of a 9.6 degree true chart's field, and with `project` the
// stars of them that fall on the chart.
void SelectField(benchmark::State& state, double ra, double dec, bool project) {
  const SkyStarIndex& index = Index();
  const GnomonicChart chart = MakeGnomonicChart({ra, dec}, kField);
  const SkyCone cone{ra, dec, ChartFieldRadius(chart)};
  std::vector<ChartStar> stars;
  SkySelection selection;
  std::int64_t onChart = 0;
  for (auto _ : state) {
    stars.clear();
    selection = index.Select(cone, stars);
    if (project) {
      onChart = 0;
      for (const ChartStar& s : stars) {
        const auto p =
            DirectionToChart(chart, DirectionOf(DegreesToRadians(s.Ra), DegreesToRadians(s.Dec)));
        onChart += p && OnChart(p->X, p->Y);
      }
    }
    benchmark::DoNotOptimize(stars.data());
  }
  state.counters["records"] = static_cast<double>(selection.RecordsRead);
  state.counters["kept"] = static_cast<double>(selection.StarsKept);
  if (project) state.counters["on_chart"] = static_cast<double>(onChart);
}

BENCHMARK_CAPTURE(SelectField, M31, 10.68, 41.27, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SelectField, Cygnus, 305.0, 40.0, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SelectField, Polaris, 37.95, 89.26, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SelectField, NorthPole, 0.0, 90.0, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SelectField, AcrossZero, 1.25, 30.0, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SelectField, CygnusProjected, 305.0, 40.0, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(SelectField, PolarisProjected, 37.95, 89.26, true)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestrava

BENCHMARK_MAIN();
