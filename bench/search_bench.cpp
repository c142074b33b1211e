// One keystroke of the search box: the typed text so far looked up among all
// names and designations of the shipped name files. Each benchmark types one
// text letter by letter and reports the time per keystroke.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "search/name_index.h"
#include "search/sky_catalogue.h"

namespace kestrava {
namespace {

struct ShippedIndex {
  ShippedIndex() : sky(LoadSkyCatalogue(KESTRAVA_DATA_DIR, messages)), index(sky) {}
  CollectedMessages messages;
  SkyCatalogue sky;
  NameIndex index;
};

const ShippedIndex& Shipped() {
  static const ShippedIndex shipped;
  return shipped;
}

// Types text one letter at a time; every prefix is one keystroke.
void TypeLetterByLetter(benchmark::State& state, const std::string& text) {
  const NameIndex& index = Shipped().index;
  size_t keystrokes = 0;
  for (auto _ : state) {
    for (size_t length = 1; length <= text.size(); ++length) {
      benchmark::DoNotOptimize(index.Find(std::string_view(text).substr(0, length)));
    }
    keystrokes += text.size();
  }
  state.counters["keystroke"] = benchmark::Counter(
      static_cast<double>(keystrokes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["keys"] = static_cast<double>(index.KeyCount());
}

// The slowest keystroke: one letter matching the 70,000 PGC galaxies.
void BM_KeystrokeOneLetter(benchmark::State& state) {
  TypeLetterByLetter(state, "p");
}
void BM_KeystrokeDesignation(benchmark::State& state) {
  TypeLetterByLetter(state, "NGC 224");
}
void BM_KeystrokeName(benchmark::State& state) {
  TypeLetterByLetter(state, "Andromeda Galaxy");
}
void BM_KeystrokeGreek(benchmark::State& state) {
  TypeLetterByLetter(state, "alpha Lyr");
}
// Every keystroke past "Betelgu" finds nothing by beginning and so searches
// the close matches; "Xyzzy" ends with suggestions.
void BM_KeystrokeMisspelt(benchmark::State& state) {
  TypeLetterByLetter(state, "Betelguese");
}
void BM_KeystrokeUnknown(benchmark::State& state) {
  TypeLetterByLetter(state, "Xyzzy");
}

BENCHMARK(BM_KeystrokeOneLetter);
BENCHMARK(BM_KeystrokeDesignation);
BENCHMARK(BM_KeystrokeName);
BENCHMARK(BM_KeystrokeGreek);
BENCHMARK(BM_KeystrokeMisspelt);
BENCHMARK(BM_KeystrokeUnknown);

void BM_BuildIndex(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(NameIndex(Shipped().sky));
}
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrava

BENCHMARK_MAIN();
