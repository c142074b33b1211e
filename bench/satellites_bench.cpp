// The satellites' targets: 10,000 element sets imported (read, checked, saved)
// in under a second, and one satellite's passes over 10 days in under 50 ms.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "satellites/satellite_passes.h"
#include "satellites/satellite_store.h"
#include "scratch_dir.h"
#include "synthetic_satellites.h"

namespace kestrava {
namespace {

// The two benchmarks share no state: one times a file import into a scratch directory, the other a
// pass search for the single orbit in these two lines, which are joined with newlines before they
// are read.
const std::string kIss1 = "1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992";
const std::string kIss2 = "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614";

void BM_ImportTenThousandSets(benchmark::State& state) {
  const ScratchDir scratch;
  const std::string text = SyntheticSatellites(10000);
  const auto file = scratch.Path() / "catalogue.txt";
  // The temporary stream closes at the end of this statement, so the whole text is written out
  // before the first import opens the file.
  std::ofstream(file, std::ios::binary) << text;
  for (auto _ : state) {
    // Each round imports the same file into the same directory, so later rounds run where earlier
    // ones have already saved.
    ImportResult result;
    std::string error;
    if (!ImportElementFile(scratch.Path(), file, result, error) || result.Kept != 10000)
      state.SkipWithError(error.c_str());
  }
}
BENCHMARK(BM_ImportTenThousandSets)->Unit(benchmark::kMillisecond);

void BM_PassesOfOneSatelliteOverTenDays(benchmark::State& state) {
  // Reading the elements and building the orbit stay outside the timed loop; at(0) throws if no
  // set was read.
  const TwoLineElements iss = ReadTwoLineElements(kIss1 + "\n" + kIss2 + "\n").Sets.at(0);
  const Sgp4Orbit orbit(iss);
  const Observer paris{2.3522, 48.8566, 35};
  // Declared outside the loop so that the last round's count can be reported; every round searches
  // the same span, 58149 - 58139 = 10 days.
  size_t passes = 0;
  for (auto _ : state) passes = FindPasses(orbit, paris, 58139, 58149, -1.8).size();
  state.counters["passes"] = static_cast<double>(passes);
}
BENCHMARK(BM_PassesOfOneSatelliteOverTenDays)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrava

BENCHMARK_MAIN();
