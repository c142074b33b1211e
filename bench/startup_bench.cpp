// The program's start-up up to its first picture on the screen: the main
// window built, the settings file and both catalogues read, the first redraw,
// the window shown and painted, on the offscreen platform from a temporary
// working directory holding copies of the shipped data; the same by the true
// method with all of MPCORB imported; then a minute of its running clock
// (target: under 1% of a core, 600 ms a minute).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <filesystem>
#include <fstream>

#include "offscreen_benchmark_main.h"
#include "elements/element_store.h"
#include "scratch_dir.h"
#include "synthetic_mpcorb.h"
#include "ui/window_flow.h"

namespace kestrava {
namespace {

class ShippedCopy {
 public:
  ShippedCopy() {
    for (const auto& entry : std::filesystem::directory_iterator(KESTRAVA_DATA_DIR)) {
      std::filesystem::copy_file(entry.path(), dir_.Path() / entry.path().filename());
    }
  }
  const std::filesystem::path& Path() const { return dir_.Path(); }

 private:
  ScratchDir dir_;
};

void StartUpIn(const std::filesystem::path& dir, benchmark::State& state) {
  // A winter night at 21:00 on the clock 9 hours ahead of UT.
  const auto instant = std::chrono::sys_days{std::chrono::year{2024} / std::chrono::January / 15} +
                       std::chrono::hours{12};
  for (auto _ : state) {
    auto flow = std::make_unique<WindowFlow>(dir, [instant] { return instant; });
    flow->Messages().SetQuiet(true);
    if (!flow->Start()) {
      state.SkipWithError("start-up failed");
      break;
    }
    QCoreApplication::processEvents();
    state.PauseTiming();
    flow.reset();
    QCoreApplication::processEvents();
    state.ResumeTiming();
  }
}
void StartUpToFirstPictureShown(benchmark::State& state) {
  const ShippedCopy dir;
  StartUpIn(dir.Path(), state);
}
BENCHMARK(StartUpToFirstPictureShown)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

void StartUpTrueWithAllOfMpcorbImported(benchmark::State& state) {
  const ShippedCopy dir;
  std::ofstream(dir.Path() / "kestrava.conf", std::ios::app) << "method = true\n";
  if (ImportElements(dir.Path(), MpcorbFile()).Stored != static_cast<size_t>(kAsteroids)) {
    state.SkipWithError("the import failed");
    return;
  }
  StartUpIn(dir.Path(), state);
}
BENCHMARK(StartUpTrueWithAllOfMpcorbImported)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// Sixty ticks of the running clock a second apart on the clock, the last of
// them a new minute that is drawn and painted, with a chart open beside it.
void AMinuteOfRunningClock(benchmark::State& state) {
  const ShippedCopy dir;
  auto now = std::chrono::sys_days{std::chrono::year{2024} / std::chrono::January / 15} +
             std::chrono::hours{12} + std::chrono::seconds{30};
  WindowFlow flow(dir.Path(), [&now] { return now; });
  flow.Messages().SetQuiet(true);
  if (!flow.Start()) {
    state.SkipWithError("start-up failed");
    return;
  }
  flow.OpenChart(DrawnPlace{83.8, -5.4});
  QCoreApplication::processEvents();
  for (auto _ : state) {
    for (int tick = 0; tick < 60; ++tick) {
      now += std::chrono::seconds{1};
      flow.Main()->FollowClock();
    }
    QCoreApplication::processEvents();
  }
  // The time of a minute over 0.6 s, 1% of the minute, is the percentage.
  state.counters["core_percent"] = benchmark::Counter(
      0.6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(AMinuteOfRunningClock)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace kestrava

int main(int argc, char** argv) {
  return kestrava::RunOffscreenBenchmarks<QApplication>(argc, argv);
}
