#pragma once

// A faint-star file 25 times the shipped one for the benchmarks: every
// shipped star copied 25 times, each copy moved up to half a degree in a
// random direction, packed in the same format and sorted by right ascension.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "astro/tangent_plane.h"
#include "catalog/star_files.h"
#include "common/angles.h"
#include "scratch_dir.h"

namespace kestrava {

inline constexpr int kCopies = 25;
inline constexpr double kJitterDegrees = 0.5;

inline void AppendLittleEndian(std::string& bytes, float value) {
  std::uint32_t bits;
  std::memcpy(&bits, &value, sizeof bits);
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>(bits >> shift));
}

inline std::string JitteredFaintFileBytes() {
  const std::filesystem::path shipped = std::filesystem::path(KESTRAVA_DATA_DIR) / kStar3FileName;
  std::mt19937 random(25);
  auto uniform = [&random] { return random() / 4294967296.0; };
  std::vector<std::pair<float, float>> packed;
  StarFileReader reader(shipped, kStar3RecordSize);
  for (ChartStar star; reader.Next(star);) {
    const TangentPlane around({star.Ra, star.Dec});
    for (int copy = 0; copy < kCopies; ++copy) {
      // Evenly over the disc of the jitter's radius about the star.
      const double distance = std::tan(DegreesToRadians(kJitterDegrees * std::sqrt(uniform())));
      const double direction = 2 * kPi * uniform();
      const SkyPosition moved =
          around.ToSky({distance * std::sin(direction), distance * std::cos(direction)});
      packed.emplace_back(
          static_cast<float>(std::floor(moved.Ra * 100) / 100 + star.ColourCode / 1000),
          static_cast<float>(std::floor(moved.Dec * 100) / 100 + star.Magnitude / 1000));
    }
  }
  std::sort(packed.begin(), packed.end());
  std::string bytes;
  bytes.reserve(packed.size() * kStar3RecordSize);
  for (const auto& [ra, dec] : packed) {
    AppendLittleEndian(bytes, ra);
    AppendLittleEndian(bytes, dec);
  }
  return bytes;
}

// The generated faint file in a directory of its own, the shipped bright file
// beside it so that a chart can be opened there.
struct GeneratedFile {
  ScratchDir Dir;
  std::filesystem::path File;
  std::int64_t Records = 0;

  GeneratedFile() : File(Dir.Path() / kStar3FileName) {
    const std::string bytes = JitteredFaintFileBytes();
    Records = static_cast<std::int64_t>(bytes.size()) / kStar3RecordSize;
    std::ofstream(File, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    std::filesystem::copy_file(std::filesystem::path(KESTRAVA_DATA_DIR) / kStar2FileName,
                               Dir.Path() / kStar2FileName);
  }
};

inline const GeneratedFile& Generated() {
  static const GeneratedFile file;
  return file;
}

}  // namespace kestrava
