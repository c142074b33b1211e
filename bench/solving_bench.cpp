// A hinted and a blind solve of a 1280 x 1024 frame by the real solve-field:
// the child's start, its star extraction, the index search and the WCS read.
// Run with --benchmark_repetitions=5 for the median.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "scratch_dir.h"
#include "solving/plate_solver.h"
#include "solving/star_field_picture.h"

namespace kestrava {
namespace {

// Cygnus at 126 mm with 5.2 um pixels: 3.0 x 2.4 deg, 8.5" a pixel, the
// deepest frame the chart's stars to magnitude 10 fill well enough to solve.
const FieldView kCygnus{{300, 35}, 30, 8.5};

void BM_SolveFrame(benchmark::State& state) {
  const bool hinted = state.range(0) != 0;
  const ScratchDir scratch;
  SolveRequest request;
  request.Picture = scratch.Path() / "frame.fits";
  WriteStarFieldFits(request.Picture, kCygnus, ChartStarsInView(KESTRAVA_DATA_DIR, kCygnus));
  request.ScratchParent = scratch.Path();
  const char* path = std::getenv("PATH");
  request.SearchPath = path != nullptr ? path : "/usr/bin:/bin";
  if (hinted) {
    request.Scale = ScaleHintFromOptics(126.2, 5.2);
    request.Position = PositionHint{{301, 34.5}, 3};
  }
  const CancelSignal cancel;
  for (auto _ : state) {
    const SolveResult result = SolvePicture(request, cancel);
    if (result.Status != SolveStatus::Solved) {
      state.SkipWithError(result.Message.c_str());
      break;
    }
  }
}
BENCHMARK(BM_SolveFrame)->ArgName("hinted")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
}  // namespace kestrava

BENCHMARK_MAIN();
