// A hinted and a blind solve of a 1280 x 1024 frame by the real solve-field:
// the child's start, its star extraction, the index search and the WCS read;
// and the longest stall of an event loop while a solve runs in the
// background, as the telescope window runs it. Run with
// --benchmark_repetitions=5 for the median.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <algorithm>
#include <cstdlib>

#include "offscreen_benchmark_main.h"
#include "scratch_dir.h"
#include "solving/background_solve.h"
#include "solving/plate_solver.h"
#include "solving/star_field_picture.h"

namespace kestrava {
namespace {

// Cygnus at 126 mm with 5.2 um pixels: 3.0 x 2.4 deg, 8.5" a pixel, the
// deepest frame the chart's stars to magnitude 10 fill well enough to solve.
const FieldView kCygnus{{300, 35}, 30, 8.5};

// The frame drawn in the scratch folder, and the request with the optics'
// scale and a mount a degree off, or with no hints.
SolveRequest CygnusRequest(const ScratchDir& scratch, bool hinted) {
  SolveRequest request =
      SystemSolveRequest(scratch.Path() / "frame.fits", std::getenv("PATH"));
  WriteStarFieldFits(request.Picture, kCygnus, ChartStarsInView(KESTRAVA_DATA_DIR, kCygnus));
  request.ScratchParent = scratch.Path();
  if (hinted) {
    request.Scale = ScaleHintFromOptics(126.2, 5.2);
    request.Position = PositionHint{{301, 34.5}, 3};
  }
  return request;
}

void BM_SolveFrame(benchmark::State& state) {
  const ScratchDir scratch;
  const SolveRequest request = CygnusRequest(scratch, state.range(0) != 0);
  const CancelSignal cancel;
  for (auto _ : state) {
    const SolveResult result = SolvePicture(request, cancel);
    if (result.Status != SolveStatus::Solved) {
      state.SkipWithError(result.Message.c_str());
      break;
    }
  }
}
BENCHMARK(BM_SolveFrame)
    ->ArgName("hinted")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

// A 5 ms timer on the event loop while a hinted solve runs on its thread and
// hands its result back through the loop: the longest gap between its ticks
// beyond its period is the loop's longest stall.
void BM_EventLoopDuringSolve(benchmark::State& state) {
  const ScratchDir scratch;
  const SolveRequest request = CygnusRequest(scratch, true);
  double longestStallMs = 0;
  for (auto _ : state) {
    QElapsedTimer clock;
    qint64 last = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
      const qint64 now = clock.elapsed();
      longestStallMs = std::max(longestStallMs, static_cast<double>(now - last - 5));
      last = now;
    });
    clock.start();
    ticker.start(5);
    BackgroundSolve solve(request, [](SolveResult) {
      QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                Qt::QueuedConnection);
    });
    QCoreApplication::exec();
  }
  state.counters["longest_stall_ms"] = longestStallMs;
}
BENCHMARK(BM_EventLoopDuringSolve)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
}  // namespace kestrava

int main(int argc, char** argv) {
  return kestrava::RunOffscreenBenchmarks<QCoreApplication>(argc, argv);
}
