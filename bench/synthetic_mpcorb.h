#pragma once

// An MPCORB file of MPCORB.DAT's size for the benchmarks, generated once per
// program into a temporary directory.

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "scratch_dir.h"

namespace kestrava {

inline constexpr int kAsteroids = 1400000;

// MPCORB lines of main-belt asteroids over the real ranges of the elements,
// numbered, with the readable designation of the unnamed; H spread as the
// known asteroids are, their number growing about 10^(0.35 H) up to H 19.
inline const std::filesystem::path& MpcorbFile() {
  static const ScratchDir scratch;
  static const std::filesystem::path file = [] {
    const std::filesystem::path path = scratch.Path() / "MPCORB.DAT";
    std::ofstream out(path, std::ios::binary);
    out << "MINOR PLANET CENTER ORBIT DATABASE (MPCORB)\n\n"
           "Des'n     H     G   Epoch     M        Peri.      Node       Incl.       e\n"
           "------------------------------------------------------------------------------------\n";
    char line[256];
    for (int i = 1; i <= kAsteroids; ++i) {
      const double spread = std::fmod(i * 0.6180339887, 1.0) + 1.0 / kAsteroids;
      const double h = 19 + std::log10(spread) / 0.35, a = 2.1 + (i % 1300) / 1000.0;
      const double e = (i % 300) / 1000.0;
      const int n = std::snprintf(
          line, sizeof line,
          "%05d   %5.2f  0.15 K2555 %9.5f  %9.5f  %9.5f  %9.5f  %9.7f %11.8f %11.7f  0 "
          "MPO123456  1234  12 1990-2024 0.55 M-v 3Ek MPCLINUX   0000      (%d) %d AB%d",
          i % 100000, h, (i * 7) % 360 + 0.12345, (i * 11) % 360 + 0.5, (i * 13) % 360 + 0.25,
          (i % 30) + 0.125, e, 0.9856076686 / (a * std::sqrt(a)), a, i, 2000 + i % 25, i % 99);
      out.write(line, n);
      out << '\n';
    }
    return path;
  }();
  return file;
}

}  // namespace kestrava
