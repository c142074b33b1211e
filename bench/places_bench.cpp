// Reading the shipped world city list and answering the place search's
// keystrokes over all of it (targets: reading well under 50 ms, each
// keystroke under 5 ms).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>

#include "places/city_list.h"
#include "places/place_search.h"

namespace kestrava {
namespace {

const std::filesystem::path kCityList =
    std::filesystem::path(KESTRAVA_DATA_DIR) / kCityListFileName;

void BM_ReadCityList(benchmark::State& state) {
  CollectedMessages messages;
  for (auto _ : state) {
    std::optional<CityList> list = CityList::Read(kCityList, messages);
    benchmark::DoNotOptimize(list);
  }
}
BENCHMARK(BM_ReadCityList)->Unit(benchmark::kMillisecond);

void BM_ReadCityListAndPrepareSearch(benchmark::State& state) {
  CollectedMessages messages;
  for (auto _ : state) {
    std::optional<CityList> list = CityList::Read(kCityList, messages);
    PlaceSearch search(*list);
    benchmark::DoNotOptimize(search);
  }
}
BENCHMARK(BM_ReadCityListAndPrepareSearch)->Unit(benchmark::kMillisecond);

// The keystrokes of "sao paulo" typed into the search, one answer each, a
// text that matches nothing, and names in other languages and scripts.
void BM_SearchKeystroke(benchmark::State& state) {
  CollectedMessages messages;
  static const std::optional<CityList> list = CityList::Read(kCityList, messages);
  static const PlaceSearch search(*list);
  static constexpr const char* kTyped[] = {"s",     "sa",        "sao",   "sao ",
                                           "sao p", "sao paulo", "qqqxq", "new york, us",
                                           "e",     "münchen",   "москва"};
  const char* typed = kTyped[state.range(0)];
  for (auto _ : state) benchmark::DoNotOptimize(search.Find(typed, 20));
  state.SetLabel(typed);
}
BENCHMARK(BM_SearchKeystroke)->DenseRange(0, 10)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kestrava

BENCHMARK_MAIN();
