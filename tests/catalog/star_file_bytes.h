#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <tuple>
#include <vector>

#include "catalog/star_files.h"

namespace kestrava {

// The bytes of floats stored little-endian, as the chart's star files hold them.
inline std::string LittleEndianBytes(std::initializer_list<float> values) {
  std::string bytes;
  for (float value : values) {
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>(bits >> shift));
  }
  return bytes;
}

// Entry k of the zone index by its definition: the first record (from 1) whose
// right ascension is at least k degrees, or the end record when there is none.
inline std::int32_t FirstRecordAtLeast(const std::vector<double>& ras, int degrees) {
  for (size_t i = 0; i < ras.size(); ++i) {
    if (ras[i] >= degrees) return static_cast<std::int32_t>(i + 1);
  }
  return static_cast<std::int32_t>(ras.size() + 1);
}

// Every right ascension of a star file in record order, read one record at a time.
inline std::vector<double> AllRas(const std::filesystem::path& file, int recordSize) {
  std::vector<double> ras;
  StarFileReader reader(file, recordSize);
  ChartStar star;
  while (reader.Next(star)) ras.push_back(star.Ra);
  return ras;
}

// One star of a STAR4.BIN file made for a test, in the file's units.
struct DeepStar {
  double Ra = 0, Dec = 0;  // degrees, J2000
  double PmRaMas = 0, PmDecMas = 0, ParallaxMas = 0, RadialKms = 0;
  double Magnitude = 0;
  std::int16_t MilliBMinusV = kNoColour;
};

template <typename T>
void AppendLittleEndian(std::string& bytes, T value) {
  for (size_t k = 0; k < sizeof(T); ++k) {
    bytes.push_back(static_cast<char>(static_cast<std::uint64_t>(value) >> (8 * k)));
  }
}

// The bytes of a STAR4.BIN holding `stars`: the header, the cell table of
// 720 columns by 360 bands of 0.5 degrees, and each cell's stars brightest first.
inline std::string DeepStarFileBytes(const std::vector<DeepStar>& stars) {
  constexpr int kColumns = 720, kBands = 360;
  std::vector<std::tuple<int, int, std::string>> records;
  double fastest = 0;
  for (const DeepStar& s : stars) {
    const double ra = s.Ra * M_PI / 180, dec = s.Dec * M_PI / 180;
    const double axis[3] = {std::cos(dec) * std::cos(ra), std::cos(dec) * std::sin(ra),
                            std::sin(dec)};
    std::string record;
    for (double c : axis) AppendLittleEndian(record, static_cast<std::int32_t>(std::lround(c * (1 << 30))));
    AppendLittleEndian(record, static_cast<std::int32_t>(std::lround(s.PmRaMas * 1000)));
    AppendLittleEndian(record, static_cast<std::int32_t>(std::lround(s.PmDecMas * 1000)));
    AppendLittleEndian(record, static_cast<std::int16_t>(std::lround(s.ParallaxMas * 10)));
    AppendLittleEndian(record, static_cast<std::int16_t>(std::lround(s.RadialKms * 10)));
    const int milli = static_cast<int>(std::lround(s.Magnitude * 1000));
    AppendLittleEndian(record, static_cast<std::int16_t>(milli));
    AppendLittleEndian(record, s.MilliBMinusV);
    const int column = std::min(static_cast<int>(std::floor(std::fmod(s.Ra + 360, 360) / 0.5)), kColumns - 1);
    const int band = std::clamp(static_cast<int>(std::floor((s.Dec + 90) / 0.5)), 0, kBands - 1);
    records.emplace_back(column * kBands + band, milli, record);
    fastest = std::max(fastest, std::hypot(s.PmRaMas, s.PmDecMas));
  }
  std::stable_sort(records.begin(), records.end(), [](const auto& a, const auto& b) {
    return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b));
  });
  std::string bytes = "KVSTARS1";
  for (std::uint32_t v : {static_cast<std::uint32_t>(stars.size()), 720u, 360u, 28u,
                          static_cast<std::uint32_t>(std::ceil(fastest * 1000)), 12000u}) {
    AppendLittleEndian(bytes, v);
  }
  std::vector<std::uint32_t> starts(kColumns * kBands + 1, 0);
  for (const auto& r : records) ++starts[std::get<0>(r) + 1];
  for (size_t k = 1; k < starts.size(); ++k) starts[k] += starts[k - 1];
  for (std::uint32_t start : starts) AppendLittleEndian(bytes, start);
  for (const auto& r : records) bytes += std::get<2>(r);
  return bytes;
}

}  // namespace kestrava
