#pragma once

#include <cstdint>
#include <cstring>
#include <string>

#include "astro/ephemeris_body.h"
#include "catalog/temp_dir.h"

namespace kestrava {

// The shipped EPHEM.CHB as bytes, for tests that damage or move it. After
// the 8-byte mark each body's table has a header (coefficients and intervals
// as 32-bit counts, then the first Julian Date and the span in days as
// doubles) and its doubles, interval by interval, x then y then z.
struct EphemerisBytes {
  std::string Bytes = ReadBytes(KESTRAVA_DATA_DIR "/EPHEM.CHB");

  size_t TableAt(EphemerisBody body) const {
    size_t at = 8;
    for (int b = 0; b < static_cast<int>(body); ++b)
      at += 24 + size_t(Count(at)) * Count(at + 4) * 3 * 8;
    return at;
  }
  size_t FirstJdAt(EphemerisBody body) const { return TableAt(body) + 8; }
  size_t SpanDaysAt(EphemerisBody body) const { return TableAt(body) + 16; }
  // Coefficient k of the x axis in an interval counted from 0.
  size_t CoefficientAt(EphemerisBody body, int interval, int k) const {
    const size_t at = TableAt(body);
    return at + 24 + (size_t(interval) * 3 * Count(at) + k) * 8;
  }

  void SetDouble(size_t at, double value) { std::memcpy(Bytes.data() + at, &value, sizeof value); }
  void FlipBit(size_t at, int bit) { Bytes[at + bit / 8] ^= static_cast<char>(1 << bit % 8); }

 private:
  std::uint32_t Count(size_t at) const {
    std::uint32_t value;
    std::memcpy(&value, Bytes.data() + at, sizeof value);
    return value;
  }
};

// The shipped file with every table starting at J2000.0 instead of 1899: it
// covers 2000 to 2201.
inline std::string EphemerisFromJ2000() {
  EphemerisBytes file;
  for (int body = 0; body < kEphemerisBodyCount; ++body)
    file.SetDouble(file.FirstJdAt(static_cast<EphemerisBody>(body)), kJ2000Jd);
  return file.Bytes;
}

}  // namespace kestrava
