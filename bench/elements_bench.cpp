// Importing an MPCORB file of MPCORB.DAT's size, 1.4 million asteroids
// generated into a temporary directory, into an empty store and over a full
// one; and reading the store's shown objects, as every start does. The
// counter peak_rss_mb is the process's largest resident size so far.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "astro/chebyshev_ephemeris.h"
#include "astro/compute_sky.h"
#include "elements/element_store.h"
#include "scratch_dir.h"

namespace kestrava {
namespace {

constexpr int kAsteroids = 1400000;

double PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

// MPCORB lines of main-belt asteroids over the real ranges of the elements,
// numbered, with the readable designation of the unnamed; H spread as the
// known asteroids are, their number growing about 10^(0.35 H) up to H 19.
const std::filesystem::path& MpcorbFile() {
  static const ScratchDir scratch;
  static const std::filesystem::path file = [] {
    const std::filesystem::path path = scratch.Path() / "MPCORB.DAT";
    std::ofstream out(path, std::ios::binary);
    out << "MINOR PLANET CENTER ORBIT DATABASE (MPCORB)\n\n"
           "Des'n     H     G   Epoch     M        Peri.      Node       Incl.       e\n"
           "------------------------------------------------------------------------------------\n";
    char line[256];
    for (int i = 1; i <= kAsteroids; ++i) {
      const double spread = std::fmod(i * 0.6180339887, 1.0) + 1.0 / kAsteroids;
      const double h = 19 + std::log10(spread) / 0.35, a = 2.1 + (i % 1300) / 1000.0;
      const double e = (i % 300) / 1000.0;
      const int n = std::snprintf(
          line, sizeof line,
          "%05d   %5.2f  0.15 K2555 %9.5f  %9.5f  %9.5f  %9.5f  %9.7f %11.8f %11.7f  0 "
          "MPO123456  1234  12 1990-2024 0.55 M-v 3Ek MPCLINUX   0000      (%d) %d AB%d",
          i % 100000, h, (i * 7) % 360 + 0.12345, (i * 11) % 360 + 0.5, (i * 13) % 360 + 0.25,
          (i % 30) + 0.125, e, 0.9856076686 / (a * std::sqrt(a)), a, i, 2000 + i % 25, i % 99);
      out.write(line, n);
      out << '\n';
    }
    return path;
  }();
  return file;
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
