// Importing an MPCORB file of MPCORB.DAT's size, 1.4 million asteroids
// generated into a temporary directory, into an empty store and over a full
// one; and reading the store's shown objects, as every start does. The
// counter peak_rss_mb is the process's largest resident size so far.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <string>

#include "astro/chebyshev_ephemeris.h"
#include "astro/compute_sky.h"
#include "elements/element_store.h"
#include "scratch_dir.h"
#include "synthetic_mpcorb.h"

namespace kestrava {
namespace {

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

void BM_ImportMpcorbIntoAnEmptyStore(benchmark::State& state) {
  const std::filesystem::path& file = MpcorbFile();
  for (auto _ : state) {
    ScratchDir store;
    const ElementImport done = ImportElements(store.Path(), file);
    if (done.Stored != static_cast<size_t>(kAsteroids)) state.SkipWithError("not all imported");
  }
  state.counters["peak_rss_mb"] = PeakResidentMegabytes();
}
BENCHMARK(BM_ImportMpcorbIntoAnEmptyStore)->Unit(benchmark::kSecond)->Iterations(1);

void BM_ReimportMpcorbOverItself(benchmark::State& state) {
  const std::filesystem::path& file = MpcorbFile();
  ScratchDir store;
  ImportElements(store.Path(), file);
  for (auto _ : state) {
    const ElementImport done = ImportElements(store.Path(), file);
    if (done.Replaced != static_cast<size_t>(kAsteroids)) state.SkipWithError("not all replaced");
  }
  state.counters["peak_rss_mb"] = PeakResidentMegabytes();
}
BENCHMARK(BM_ReimportMpcorbOverItself)->Unit(benchmark::kSecond)->Iterations(1);

// What a start reads of a store that holds all of MPCORB.
void BM_LoadShownOfAFullStore(benchmark::State& state) {
  ScratchDir store;
  ImportElements(store.Path(), MpcorbFile());
  CollectedMessages messages;
  size_t shown = 0;
  for (auto _ : state) {
    const auto bodies = LoadShownElements(store.Path(), messages);
    shown = bodies ? bodies->Elements.size() : 0;
    benchmark::DoNotOptimize(bodies);
  }
  state.counters["shown"] = static_cast<double>(shown);
}
BENCHMARK(BM_LoadShownOfAFullStore)->Unit(benchmark::kMillisecond);

// A true snapshot, as every redraw computes one, with the shown orbits of a
// store that holds all of MPCORB.
void BM_TrueSnapshotWithTheShownOrbits(benchmark::State& state) {
  ScratchDir store;
  ImportElements(store.Path(), MpcorbFile());
  CollectedMessages messages;
  const auto bodies = LoadShownElements(store.Path(), messages);
  const auto ephemeris = ChebyshevEphemeris::Read(KESTRAVA_DATA_DIR "/EPHEM.CHB", messages);
  if (!ephemeris) {
    state.SkipWithError("no ephemeris");
    return;
  }
  const Observer where{13.4, 52.5};
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        ComputeSkySnapshot(SkyMethod::True, {60800.9, 0}, where, &*ephemeris, bodies.get()));
  }
  state.counters["shown"] = static_cast<double>(bodies ? bodies->Elements.size() : 0);
}
BENCHMARK(BM_TrueSnapshotWithTheShownOrbits)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrava

BENCHMARK_MAIN();
