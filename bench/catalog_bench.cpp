// Reading a large mark file and indexing a large faint-star file, on inputs
// generated into a temporary directory when the program starts.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "catalog/mark_file.h"
#include "catalog/star_files.h"
#include "scratch_dir.h"

namespace kestrava {
namespace {

// Measures two readers against inputs of exactly known size, so each benchmark can check that the
// whole file was taken. The builders fill strings in memory, GeneratedFiles writes them to disk,
// and Files hands the same pair to both benchmarks. They ask for it before their timing loops,
// which keeps generation out of the measured time.
constexpr int kMarkLines = 100000;
constexpr int kFaintRecords = 2500000;

void AppendLittleEndian(std::string& bytes, float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  // The low byte goes first whatever the host's own order: 1.0f has the bits 3F800000 and is
  // stored as 00 00 80 3F.
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>(bits >> shift));
}

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  std::ofstream(file, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Mark lines spread over the sky, named like a user's own list.
std::string MarkFileText() {
  std::string text = "Marks\r\n";
  char line[64];
  for (int i = 0; i < kMarkLines; ++i) {
    std::snprintf(line, sizeof line, "%02d %02d %02d %c%02d %02d Mark %d\r\n", i % 24, i % 60,
                  (i * 7) % 60, i % 2 ? '-' : '+', i % 90, (i * 11) % 60, i);
    text += line;
  }
  return text;
}

// A faint-star file ten times the shipped one, in ascending packed right
// ascension, magnitudes 6.5 to 10 and the six colour codes.
std::string FaintFileBytes() {
  std::string bytes;
  bytes.reserve(static_cast<size_t>(kFaintRecords) * kStar3RecordSize);
  for (int i = 0; i < kFaintRecords; ++i) {
    // The step is 36000 / 2500000 = 0.0144 hundredths of a degree, so about 69 neighbouring
    // records share one value and the last, 359.99, stays below 360.
    const double ra = std::floor(i * (36000.0 / kFaintRecords)) / 100;
    const double dec = std::floor((std::fmod(i * 0.37, 180.0) - 90) * 100) / 100;
    AppendLittleEndian(bytes, static_cast<float>(ra + (1 + i % 7) / 1000.0));
    // Rounding down leaves the thousandths free, and the magnitude part, 0.0066 to 0.0099, never
    // reaches the next hundredth. Record 0 packs -90 and 6.6 as -89.9934.
    AppendLittleEndian(bytes, static_cast<float>(dec + (6.6 + (i % 34) / 10.0) / 1000.0));
  }
  return bytes;
}

struct GeneratedFiles {
  ScratchDir Dir;
  std::filesystem::path MarkFile;
  std::filesystem::path FaintFile;

  GeneratedFiles() {
    MarkFile = Dir.Path() / "many.mrk";
    FaintFile = Dir.Path() / kStar3FileName;
    WriteFile(MarkFile, MarkFileText());
    WriteFile(FaintFile, FaintFileBytes());
  }
};

const GeneratedFiles& Files() {
  // Built on the first call only, since the library may run a benchmark function several times
  // while it settles the iteration count.
  static const GeneratedFiles files;
  return files;
}

void ReadMarkFileOf100000Lines(benchmark::State& state) {
  const GeneratedFiles& files = Files();
  for (auto _ : state) {
    int marks = 0;
    ReadMarkFile(files.MarkFile, [&marks](const Mark& mark) {
      benchmark::DoNotOptimize(mark.Ra);
      ++marks;
    });
    if (marks != kMarkLines) state.SkipWithError("not every mark line was read");
  }
  state.SetItemsProcessed(state.iterations() * kMarkLines);
}
BENCHMARK(ReadMarkFileOf100000Lines)->Unit(benchmark::kMillisecond);

void BuildZoneIndexOf2500000Records(benchmark::State& state) {
  const GeneratedFiles& files = Files();
  for (auto _ : state) {
    const ZoneIndex index = BuildZoneIndex(files.FaintFile, kStar3RecordSize);
    // Record numbers start at 1 and EndRecord is one past the last, hence 2500001 for a whole
    // file.
    if (index.EndRecord != kFaintRecords + 1 || !index.Sorted) {
      state.SkipWithError("the generated file was not indexed whole");
    }
    benchmark::DoNotOptimize(index.ZoneStart.data());
  }
  state.SetItemsProcessed(state.iterations() * kFaintRecords);
}
BENCHMARK(BuildZoneIndexOf2500000Records)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace kestrava

BENCHMARK_MAIN();
