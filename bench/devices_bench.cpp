// What the telescope link does for each report of the mount: the position's
// way back to J2000, and the whole snapshot rebuilt from one property.
#include <benchmark/benchmark.h>

#include <chrono>

#include "astro/ephemeris_file.h"
#include "devices/device_model.h"
#include "devices/indi_link.h"
#include "devices/true_frames.h"

namespace kestrava {
namespace {

const auto kInstant = std::chrono::sys_days{std::chrono::year{2026} / 12 / 20};

FrameConversion Frames() {
  static EphemerisFile file;
  static CollectedMessages messages;
  return TrueFrameConversion(*file.In(KESTRAVA_DATA_DIR, messages));
}

void BM_J2000ToOfDate(benchmark::State& state) {
  const FrameConversion frames = Frames();
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        frames.J2000ToOfDate(J2000Place::FromHours(18.615649, 38.783692), kInstant));
  }
}
BENCHMARK(BM_J2000ToOfDate);

void BM_OfDateToJ2000(benchmark::State& state) {
  const FrameConversion frames = Frames();
  for (auto _ : state) {
    benchmark::DoNotOptimize(frames.OfDateToJ2000({18.62, 38.8}, kInstant));
  }
}
BENCHMARK(BM_OfDateToJ2000);

// One position report applied to a model that knows a mount and a camera with
// a hundred properties each, as the simulators define them.
void BM_PositionReport(benchmark::State& state) {
  const FrameConversion frames = Frames();
  DeviceModel model(
      "", "", [&](const OfDatePosition& ofDate) { return frames.OfDateToJ2000(ofDate, kInstant); },
      kDefaultStaleAfter);
  model.SetLink(LinkStatus::Connected, SteadyInstant{});
  for (const char* device : {"Telescope Simulator", "CCD Simulator"}) {
    PropertyValues info{device, "DRIVER_INFO", PropertyStatus::Idle, true, {}, {}, {}};
    info.Texts = {{"DRIVER_INTERFACE", device[0] == 'T' ? "5" : "22"}};
    model.Apply(info);
    for (int i = 0; i < 100; ++i) {
      model.Apply(
          {device, "PROPERTY_" + std::to_string(i), PropertyStatus::Idle, true, {}, {}, {}});
    }
  }
  PropertyValues report{"Telescope Simulator",
                        "EQUATORIAL_EOD_COORD",
                        PropertyStatus::Busy,
                        false,
                        {{"RA", 18.62}, {"DEC", 38.8}},
                        {},
                        {}};
  for (auto _ : state) {
    model.Apply(report);
    DevicesSnapshot copy = model.Snapshot();
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_PositionReport);

}  // namespace
}  // namespace kestrava

BENCHMARK_MAIN();
