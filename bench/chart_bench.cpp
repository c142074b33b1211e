// Chart redraws from the shipped star files into a picture at screen size:
// the Milky Way in Cygnus and a field across 0 h, at the widest field, the
// first field with the faint stars and the narrowest, in both projections;
// the true chart on a faint file 25 times the shipped one; and a user's
// redraw with all of MPCORB imported.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QSize>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "astro/compute_sky.h"
#include "astro/ephemeris_file.h"
#include "catalog/observing_state.h"
#include "catalog/star_index_cache.h"
#include "chart/chart_sky.h"
#include "chart/chart_view.h"
#include "common/angle_text.h"
#include "common/busy_pointer.h"
#include "common/messages.h"
#include "elements/element_store.h"
#include "elements/shown_elements_file.h"
#include "jittered_star_file.h"
#include "offscreen_benchmark_main.h"
#include "render/qimage_surface.h"
#include "satellites/satellite_store.h"
#include "scratch_dir.h"
#include "synthetic_mpcorb.h"
#include "synthetic_satellites.h"

namespace kestrava {
namespace {

// 7000 by 5500 twips, 15 twips to the pixel.
const QSize kChartPixels(467, 367);

void RedrawChartAt(benchmark::State& state, const char* ra, const char* dec, double field,
                   ChartProjection projection) {
  ObservingState observing;
  observing.Display.ShowPlanets = true;
  observing.Display.ShowNebulae = true;
  observing.Optics.FrameWidthDeg = 0.7;
  observing.Optics.FrameHeightDeg = 0.5f;
  observing.Display.ZoomDownFactor = 0.7;
  CollectedMessages messages;
  // range(0) 1: the sky of a January evening at 35 N by the true method, whose
  // catalogue frame takes every star to its place of date.
  EphemerisFile ephemeris;
  SkySnapshot sky;
  if (state.range(0) == 1) {
    sky = ComputeSkySnapshot(SkyMethod::True, {61066.5, kZoneOffsetDays}, {135, 35, 0},
                             ephemeris.In(KESTRAVA_DATA_DIR, messages));
  }
  BusyPointer busy;
  QImageSurface surface(SurfaceSize{7000, 5500}, kChartPixels);
  ChartView view(observing, messages, busy, KESTRAVA_DATA_DIR);
  view.Projection = projection;
  view.Open({}, sky, surface);
  view.FieldHeight = field;
  view.ShowCameraFrame = 1;
  for (auto _ : state) {
    view.CentreRaBox = ra;
    view.CentreDecBox = dec;
    view.RedrawChart(sky, surface);
    benchmark::DoNotOptimize(view.PlottedStars.data());
  }
  if (!messages.All().empty()) state.SkipWithError(messages.All().front().c_str());
  const StarRecordsRead& read = view.LastRedrawRecordsRead;
  state.counters["records"] = static_cast<double>(read.Star2 + read.Star3 + read.Deep);
  state.counters["stars"] = view.PlottedStarCount();
}

// A true chart 9.6 degrees high centred on a satellite, with 10,000 imported:
// each redraw computes its snapshot, as the window's does, at one instant
// (range(0) 0: a pan, or the running clock's redraw of a field that has not
// moved) or at a new second each time (1: the clock's each step).
void RedrawChartWithTenThousandSatellites(benchmark::State& state) {
  const ScratchDir scratch;
  std::ofstream(scratch.Path() / "satellites.txt", std::ios::binary) << SyntheticSatellites(10000);
  ImportResult imported;
  std::string error;
  CollectedMessages messages;
  if (!ImportElementFile(scratch.Path(), scratch.Path() / "satellites.txt", imported, error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  const auto bodies = LoadShownElements(scratch.Path(), messages);
  EphemerisFile ephemeris;
  const Ephemeris* chebyshev = ephemeris.In(KESTRAVA_DATA_DIR, messages);
  const Observer paris{2.35, 48.86, 35};
  double mjd = 58139.9;
  const SkySnapshot first =
      ComputeSkySnapshot(SkyMethod::True, {mjd, 0}, paris, chebyshev, bodies.get());
  const auto up = std::find_if(first.Bodies.begin(), first.Bodies.end(), [](const auto& body) {
    return body.Satellite && body.Satellite->AltitudeDeg > 30;
  });
  if (up == first.Bodies.end()) {
    state.SkipWithError("no satellite up");
    return;
  }
  ObservingState observing;
  observing.Display.ShowPlanets = true;
  BusyPointer busy;
  QImageSurface surface(SurfaceSize{7000, 5500}, kChartPixels);
  ChartView view(observing, messages, busy, KESTRAVA_DATA_DIR);
  view.Projection = ChartProjection::True;
  view.Open({}, first, surface);
  view.FieldHeight = 9.6;
  view.CentreRaBox = RightAscensionText(up->Drawn.Ra, HourRange::WithinDay);
  view.CentreDecBox = DeclinationText(up->Drawn.Dec);
  for (auto _ : state) {
    if (state.range(0) == 1) mjd += 1.0 / 86400;
    const SkySnapshot sky =
        ComputeSkySnapshot(SkyMethod::True, {mjd, 0}, paris, chebyshev, bodies.get());
    view.RedrawChart(sky, surface);
    benchmark::DoNotOptimize(view.PlottedStars.data());
  }
  if (!messages.All().empty()) state.SkipWithError(messages.All().front().c_str());
}
BENCHMARK(RedrawChartWithTenThousandSatellites)
    ->ArgName("new_second")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(RedrawChartAt, MilkyWay50, "20h20.0m", "+40deg", 50, ChartProjection::Classic)
    ->ArgName("true")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawChartAt, TrueMilkyWay50, "20h20.0m", "+40deg", 50, ChartProjection::True)
    ->ArgName("true")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawChartAt, MilkyWay9_6, "20h20.0m", "+40deg", 9.6, ChartProjection::Classic)
    ->ArgName("true")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawChartAt, TrueMilkyWay9_6, "20h20.0m", "+40deg", 9.6, ChartProjection::True)
    ->ArgName("true")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawChartAt, MilkyWay1_7, "20h20.0m", "+40deg", 1.7, ChartProjection::Classic)
    ->ArgName("true")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawChartAt, TrueMilkyWay1_7, "20h20.0m", "+40deg", 1.7, ChartProjection::True)
    ->ArgName("true")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawChartAt, AcrossZero50, "00h05.0m", "+30deg", 50, ChartProjection::Classic)
    ->ArgName("true")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawChartAt, TrueAcrossZero50, "00h05.0m", "+30deg", 50, ChartProjection::True)
    ->ArgName("true")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawChartAt, AcrossZero9_6, "00h05.0m", "+30deg", 9.6, ChartProjection::Classic)
    ->ArgName("true")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawChartAt, TrueAcrossZero9_6, "00h05.0m", "+30deg", 9.6,
                  ChartProjection::True)
    ->ArgName("true")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawChartAt, AcrossZero1_7, "00h05.0m", "+30deg", 1.7, ChartProjection::Classic)
    ->ArgName("true")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawChartAt, TrueAcrossZero1_7, "00h05.0m", "+30deg", 1.7,
                  ChartProjection::True)
    ->ArgName("true")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);
// The Virgo cluster: hundreds of galaxies, each drawn as its turned ellipse.
BENCHMARK_CAPTURE(RedrawChartAt, TrueVirgo9_6, "12h27.0m", "+13deg", 9.6, ChartProjection::True)
    ->ArgName("true")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawChartAt, TrueVirgo1_7, "12h27.0m", "+13deg", 1.7, ChartProjection::True)
    ->ArgName("true")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);

// The true chart's stars alone, 9.6 degrees high, from the 25 times larger
// faint file, through a sky index kept as the window flow keeps it; range(0)
// 1 with the true method's sky, whose stars are drawn at their places of date.
void RedrawTrueChartOf25TimesTheFaintFile(benchmark::State& state, double ra, double dec) {
  const GeneratedFile& file = Generated();
  ObservingState observing;
  observing.Display.ZoomDownFactor = 0.7;
  CollectedMessages messages;
  EphemerisFile ephemeris;
  SkySnapshot sky;
  if (state.range(0) == 1) {
    sky = ComputeSkySnapshot(SkyMethod::True, {61066.5, kZoneOffsetDays}, {135, 35, 0},
                             ephemeris.In(KESTRAVA_DATA_DIR, messages));
  }
  BusyPointer busy;
  QImageSurface surface(SurfaceSize{7000, 5500}, kChartPixels);
  StarIndexCache cache;
  ChartView view(observing, messages, busy, file.Dir.Path());
  view.ShareStarIndexCache(cache);
  view.Open({ra, dec}, sky, surface);
  view.FieldHeight = 9.6;
  view.RedrawChart(sky, surface);
  for (auto _ : state) {
    view.RedrawChart(sky, surface);
    benchmark::DoNotOptimize(view.PlottedStars.data());
  }
  if (!messages.All().empty()) state.SkipWithError(messages.All().front().c_str());
  state.counters["records"] =
      static_cast<double>(view.LastRedrawRecordsRead.Star2 + view.LastRedrawRecordsRead.Star3);
  state.counters["stars"] = view.PlottedStarCount();
}
BENCHMARK_CAPTURE(RedrawTrueChartOf25TimesTheFaintFile, Cygnus, 305.0, 40.0)
    ->ArgName("true")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawTrueChartOf25TimesTheFaintFile, Polaris, 37.95, 89.26)
    ->ArgName("true")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);

// A later opening of the chart (at 9.6 degrees, so both files are read) with
// the sky indexes already kept: what the window flow's cache saves.
void OpenTrueChartWithTheKeptIndexes(benchmark::State& state) {
  const GeneratedFile& file = Generated();
  ObservingState observing;
  observing.Display.ZoomDownFactor = 0.7;
  const SkySnapshot sky;
  CollectedMessages messages;
  BusyPointer busy;
  QImageSurface surface(SurfaceSize{7000, 5500}, kChartPixels);
  StarIndexCache cache;
  cache.Get(file.File, kStar3RecordSize);
  cache.Get(file.Dir.Path() / kStar2FileName, kStar2RecordSize);
  // The folder has no STAR4.BIN: the chart looks for it, once, and draws the two files.
  cache.Get(file.Dir.Path() / kDeepStarFileName, kDeepStarRecordSize);
  const int built = cache.Builds();
  for (auto _ : state) {
    ChartView view(observing, messages, busy, file.Dir.Path());
    view.ShareStarIndexCache(cache);
    view.Open({305, 40}, sky, surface);
    view.FieldHeight = 9.6;
    view.RedrawChart(sky, surface);
    benchmark::DoNotOptimize(view.PlottedStars.data());
  }
  if (cache.Builds() != built) state.SkipWithError("an index was built again");
}
BENCHMARK(OpenTrueChartWithTheKeptIndexes)->Unit(benchmark::kMillisecond);

// The same with the shipped files, whose true chart reads STAR4.BIN alone,
// on the sky of a January evening: `first` builds the index anew each time,
// as the first opening after the program starts does.
void OpenShippedTrueChart(benchmark::State& state) {
  const bool first = state.range(0) == 1;
  ObservingState observing;
  observing.Display.ZoomDownFactor = 0.7;
  CollectedMessages messages;
  EphemerisFile ephemeris;
  const SkySnapshot sky = ComputeSkySnapshot(SkyMethod::True, {61066.5, kZoneOffsetDays},
                                             {135, 35, 0}, ephemeris.In(KESTRAVA_DATA_DIR, messages));
  BusyPointer busy;
  QImageSurface surface(SurfaceSize{7000, 5500}, kChartPixels);
  StarIndexCache kept;
  kept.Get(std::filesystem::path(KESTRAVA_DATA_DIR) / kDeepStarFileName, kDeepStarRecordSize);
  for (auto _ : state) {
    StarIndexCache fresh;
    ChartView view(observing, messages, busy, KESTRAVA_DATA_DIR);
    view.ShareStarIndexCache(first ? fresh : kept);
    view.Open({305, 40}, sky, surface);
    view.FieldHeight = 9.6;
    view.RedrawChart(sky, surface);
    benchmark::DoNotOptimize(view.PlottedStars.data());
  }
  if (!messages.All().empty()) state.SkipWithError(messages.All().front().c_str());
  if (kept.Builds() != 1) state.SkipWithError("the kept index was built again");
}
BENCHMARK(OpenShippedTrueChart)->ArgName("first")->DenseRange(0, 1)->Unit(benchmark::kMillisecond);

// A user's folder that holds all of MPCORB, imported once per program.
const std::filesystem::path& FullElementStore() {
  static const ScratchDir folder;
  static const std::filesystem::path& path = []() -> const std::filesystem::path& {
    ImportElements(folder.Path(), MpcorbFile());
    return folder.Path();
  }();
  return path;
}

// What a user's redraw of the true chart 9.6 degrees high costs with all of
// MPCORB imported, as the chart window runs it: the chart's sky with the
// store's shown orbits, then the chart. range(0) 1 moves the instant a
// second at every redraw, as a chart following the clock does; 0 keeps it,
// as a pan, zoom or recentre does.
void RedrawTrueChartWithAFullStore(benchmark::State& state) {
  const bool moving = state.range(0) == 1;
  const std::filesystem::path& folder = FullElementStore();
  ObservingState observing;
  observing.Method = SkyMethod::True;
  observing.Place = {135, 35, 0};
  observing.Instant.At = {61066.5, kZoneOffsetDays};
  observing.Display.ShowPlanets = true;
  observing.Display.ShowNebulae = true;
  observing.Display.ZoomDownFactor = 0.7;
  CollectedMessages messages;
  EphemerisFile ephemeris;
  ShownElementsFile imported;
  ChartSkyKeeper kept;
  const auto skyNow = [&] {
    return ChartSkyOf(observing, ephemeris.At(KESTRAVA_DATA_DIR, observing.Instant.At, messages),
                      imported.In(folder, messages), kept);
  };
  BusyPointer busy;
  QImageSurface surface(SurfaceSize{7000, 5500}, kChartPixels);
  ChartView view(observing, messages, busy, KESTRAVA_DATA_DIR);
  view.Projection = ChartProjection::True;
  view.Open({305, 40}, skyNow(), surface);
  view.FieldHeight = 9.6;
  for (auto _ : state) {
    if (moving) observing.Instant.At.Mjd += 1.0 / 86400;
    view.RedrawChart(skyNow(), surface);
    benchmark::DoNotOptimize(view.PlottedStars.data());
  }
  if (!messages.All().empty()) state.SkipWithError(messages.All().front().c_str());
  const ImportedBodies* shown = imported.In(folder, messages);
  if (!shown) state.SkipWithError("nothing imported");
  state.counters["shown"] = shown ? static_cast<double>(shown->Elements.size()) : 0;
  state.counters["stars"] = view.PlottedStarCount();
}
BENCHMARK(RedrawTrueChartWithAFullStore)
    ->ArgName("moving")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrava

int main(int argc, char** argv) {
  return kestrava::RunOffscreenBenchmarks<QGuiApplication>(argc, argv);
}
