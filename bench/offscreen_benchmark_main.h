#pragma once

#include <benchmark/benchmark.h>

#include <QtGlobal>

namespace kestrava {

// Runs the registered benchmarks inside a Qt application of type App on the
// offscreen platform, so that they need no display; the result is main's.
template <typename App>
int RunOffscreenBenchmarks(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  App app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace kestrava
