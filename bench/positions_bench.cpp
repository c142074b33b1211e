// A week of positions at one-minute steps through the command's own function,
// as `kestrava-cli positions --json` runs it: 10,080 instants of the Sun, the
// Moon and the eight planets and Pluto by the true method, every number
// written and passed through the filter of control characters that main puts
// before standard output, the text thrown away. Target: well under a third of PyEphem's time
// for the same instants and under Skyfield's vectorised DE405 run, which
// tools/compare_speed.py measures side by side as whole processes.
#include <benchmark/benchmark.h>

#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

#include "cli/command_context.h"
#include "cli/positions_command.h"
#include "cli/visible_output.h"

namespace kestrava {
namespace {

// Counts what it is given and keeps none of it.
class CountingBuffer : public std::streambuf {
 public:
  std::streamsize Count() const { return count_; }

 protected:
  std::streamsize xsputn(const char*, std::streamsize n) override {
    count_ += n;
    return n;
  }
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) ++count_;
    return traits_type::not_eof(c);
  }

 private:
  std::streamsize count_ = 0;
};

const std::vector<std::string> kWeekOfMinutes = {
    "--json",   "--method",   "true",       "--zone",      "UTC",    "--from", "2026-01-15",
    "00:00:00", "--to",       "2026-01-21", "23:59:00",    "--step", "1m",     "--longitude",
    "13.4",     "--latitude", "52.5",       "--elevation", "34",     "--dir",  KESTRAVA_DATA_DIR};

void BM_PositionsJsonWeekAtMinutes(benchmark::State& state) {
  CountingBuffer out;
  VisibleOutputBuffer visible(&out);
  std::ostream outStream(&visible);
  std::ostringstream err;
  // Read once, as for one run of the program.
  EphemerisFile ephemeris;
  const CommandContext context{outStream, err, {}, KESTRAVA_DATA_DIR, KESTRAVA_DATA_DIR, ephemeris};
  for (auto _ : state) {
    if (RunPositionsCommand(kWeekOfMinutes, context) != 0) {
      state.SkipWithError(err.str().c_str());
      break;
    }
  }
  state.counters["bytes"] = static_cast<double>(out.Count()) / state.iterations();
}
BENCHMARK(BM_PositionsJsonWeekAtMinutes)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrava

BENCHMARK_MAIN();
