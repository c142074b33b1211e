#pragma once

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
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

}  // namespace kestrava
