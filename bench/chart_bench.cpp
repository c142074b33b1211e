// Chart redraws from the shipped star files into a picture at screen size:
// the Milky Way in Cygnus and a field across 0 h, at the widest field, the
// first field with the faint stars and the narrowest.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QSize>
#include <filesystem>
#include <string>

#include "astro/compute_sky.h"
#include "astro/ephemeris_file.h"
#include "chart/chart_view.h"
#include "common/busy_pointer.h"
#include "common/messages.h"
#include "common/shared_values.h"
#include "offscreen_benchmark_main.h"
#include "ui/qimage_surface.h"

namespace kestrava {
namespace {

// 7000 by 5500 twips, 15 twips to the pixel.
const QSize kChartPixels(467, 367);

void RedrawChartAt(benchmark::State& state, const char* ra, const char* dec, double field) {
  SharedValues shared;
  shared.Switches.ShowPlanets = 1;
  shared.Switches.ShowNebulae = 1;
  shared.Settings.CcdFrameWidth = 0.7;
  shared.Settings.CcdFrameHeight = 0.5f;
  shared.Settings.ZoomDownFactor = 0.7;
  CollectedMessages messages;
  // range(0) 1: the sky of a January evening at 35 N by the true method, whose
  // catalogue frame takes every star to its place of date.
  EphemerisFile ephemeris;
  if (state.range(0) == 1) {
    shared.HandOver.Sky =
        ComputeSkySnapshot(SkyMethod::True, {61066.5, kZoneOffsetDays}, {135, 35, 0},
                           ephemeris.In(KESTRAVA_DATA_DIR, messages));
  }
  BusyPointer busy;
  QImageSurface surface(SurfaceSize{7000, 5500}, kChartPixels);
  ChartView view(shared, messages, busy, KESTRAVA_DATA_DIR);
  view.Open(surface);
  view.FieldHeight = field;
  view.ShowCameraFrame = 1;
  for (auto _ : state) {
    view.CentreRaBox = ra;
    view.CentreDecBox = dec;
    view.RedrawChart(surface);
    benchmark::DoNotOptimize(view.PlottedStars.data());
  }
  if (!messages.All().empty()) state.SkipWithError(messages.All().front().c_str());
  state.counters["records"] =
      static_cast<double>(view.LastRedrawRecordsRead.Star2 + view.LastRedrawRecordsRead.Star3);
  state.counters["stars"] = view.PlottedStarCount();
}

BENCHMARK_CAPTURE(RedrawChartAt, MilkyWay50, "20h20.0m", "+40deg", 50)
    ->ArgName("true")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawChartAt, MilkyWay9_6, "20h20.0m", "+40deg", 9.6)
    ->ArgName("true")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawChartAt, MilkyWay1_7, "20h20.0m", "+40deg", 1.7)
    ->ArgName("true")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawChartAt, AcrossZero50, "00h05.0m", "+30deg", 50)
    ->ArgName("true")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawChartAt, AcrossZero9_6, "00h05.0m", "+30deg", 9.6)
    ->ArgName("true")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawChartAt, AcrossZero1_7, "00h05.0m", "+30deg", 1.7)
    ->ArgName("true")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrava

int main(int argc, char** argv) {
  return kestrava::RunOffscreenBenchmarks<QGuiApplication>(argc, argv);
}
