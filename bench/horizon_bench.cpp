// A full redraw of the horizon view with every layer on (grid, constellation
// lines, stars, nebulae, a mark file of 100 marks, planets, Sun and Moon, and
// the names and the Milky Way of the default style) from the shipped data,
// into the window's QImage surface and into a recording.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "catalog/observing_state.h"
#include "common/busy_pointer.h"
#include "common/messages.h"
#include "common/number_text.h"
#include "common/recording_surface.h"
#include "horizon/main_view.h"
#include "offscreen_benchmark_main.h"
#include "render/qimage_surface.h"
#include "scratch_dir.h"

namespace kestrava {
namespace {

// 100 marks spread over the sky, about half of them above the horizon.
class HundredMarks {
 public:
  HundredMarks() {
    std::ofstream out(File());
    for (int i = 0; i < 100; ++i) {
      const int dec = (i * 37) % 150 - 60;
      out << TwoDigitField(i * 7 % 24) << ' ' << TwoDigitField(i * 13 % 60) << ' '
          << TwoDigitField(i * 29 % 60) << ' ' << (dec < 0 ? '-' : '+')
          << TwoDigitField(std::abs(dec)) << ' ' << TwoDigitField(i * 11 % 60) << " Mark " << i
          << '\n';
    }
  }
  std::filesystem::path File() const { return dir_.Path() / "hundred.mrk"; }

 private:
  ScratchDir dir_;
};

// The main view of the shipped data on a January evening at 35 N with the
// Moon, 8 days old, high in the south-west, every layer switched on.
struct EveryLayerView {
  EveryLayerView(Surface& surface, SkyMethod method) : view(store, messages, busy, &ephemeris) {
    // 21:00 on the classic clock, 9 hours ahead of UT.
    ok = view.StartUp(
        std::chrono::sys_days{std::chrono::year{2026} / 1 / 26} + std::chrono::hours{12}, surface);
    store.State().Method = method;
    view.RedrawSky(surface);
    ok = ok && view.Sky.Method == method;
    view.ShowStars = view.ShowNebulae = view.ShowConstellations = view.ShowMarks =
        view.ShowPlanets = view.ShowGrid = 1;
    view.MarkFileBox = marks.File().string();
  }
  HundredMarks marks;
  ObservingStore store{KESTRAVA_DATA_DIR};
  CollectedMessages messages;
  BusyPointer busy;
  EphemerisFile ephemeris;
  MainView view;
  bool ok = false;
};

// state.range(0): 0 the classic method, 1 the true one.
SkyMethod MethodOf(const benchmark::State& state) {
  return state.range(0) == 1 ? SkyMethod::True : SkyMethod::Classic;
}

void RedrawEveryLayerOnImage(benchmark::State& state) {
  QImageSurface surface(kSkySurfaceSize, QSize(455, 367));
  EveryLayerView sky(surface, MethodOf(state));
  if (!sky.ok) state.SkipWithError("the shipped data cannot be read");
  for (auto _ : state) {
    sky.view.RedrawSky(surface);
    benchmark::DoNotOptimize(surface.Image().constBits());
  }
}
BENCHMARK(RedrawEveryLayerOnImage)
    ->ArgName("true")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

void RedrawEveryLayerRecorded(benchmark::State& state) {
  RecordingSurface surface(kSkySurfaceSize);
  EveryLayerView sky(surface, MethodOf(state));
  if (!sky.ok) state.SkipWithError("the shipped data cannot be read");
  for (auto _ : state) {
    surface.Clear();
    sky.view.RedrawSky(surface);
    benchmark::DoNotOptimize(surface.Ops().data());
  }
  state.counters["ops"] = static_cast<double>(surface.Ops().size());
}
BENCHMARK(RedrawEveryLayerRecorded)
    ->ArgName("true")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace
}  // namespace kestrava

int main(int argc, char** argv) {
  return kestrava::RunOffscreenBenchmarks<QGuiApplication>(argc, argv);
}
