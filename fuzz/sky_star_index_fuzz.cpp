// Any bytes as either chart star file: the sky index holds every record that
// is a place on the sky once, and a circle selects every one of them inside it.
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "catalog/sky_star_index.h"
#include "catalog/star_files.h"
#include "fuzz_check.h"

using namespace kestrava;

namespace {

// The input lives in a memory file, reached by a path like any star file.
const std::string& InputPath() {
  static const std::string path = [] {
    const int fd = ::memfd_create("star-file", 0);
    Require(fd >= 0, "a memory file can be made");
    return "/proc/self/fd/" + std::to_string(fd);
  }();
  return path;
}

void StoreInput(const std::uint8_t* data, std::size_t size) {
  const int fd = std::stoi(InputPath().substr(std::strlen("/proc/self/fd/")));
  Require(::ftruncate(fd, 0) == 0, "the memory file empties");
  Require(::pwrite(fd, data, size, 0) == static_cast<ssize_t>(size), "the memory file fills");
}

bool OnSky(const ChartStar& s) {
  return std::isfinite(s.Ra) && s.Dec >= -90 && s.Dec <= 90;
}

// Degrees between two places by haversines, precise for the closest; right
// ascensions of many turns are taken as their remainders, as the index takes them.
double Separation(double ra1, double dec1, double ra2, double dec2) {
  constexpr double kRad = 3.14159265358979323846 / 180;
  const double dra = std::sin((std::fmod(ra1, 360.0) - std::fmod(ra2, 360.0)) * kRad / 2);
  const double ddec = std::sin((dec1 - dec2) * kRad / 2);
  const double h = ddec * ddec + std::cos(dec1 * kRad) * std::cos(dec2 * kRad) * dra * dra;
  return 2 * std::asin(std::sqrt(std::clamp(h, 0.0, 1.0))) / kRad;
}

void CheckFile(const std::uint8_t* data, std::size_t size, int recordSize) {
  std::vector<ChartStar> all;
  for (std::size_t i = 0; i + recordSize <= size; i += recordSize) {
    all.push_back(recordSize == kStar2RecordSize ? DecodeStar2Record(data + i)
                                                 : DecodeStar3Record(data + i));
  }
  const auto placed = std::count_if(all.begin(), all.end(), OnSky);
  const SkyStarIndex index = SkyStarIndex::Build(InputPath(), recordSize);
  Require(index.Opened(), "a plain file opens");
  Require(index.RecordCount() == placed, "every place on the sky is held");
  Require(index.LeftOut() == static_cast<std::int64_t>(all.size()) - placed,
          "every other record is left out and counted");

  // The whole sky, and circles about places taken from the input.
  std::vector<SkyCone> cones = {{0, 0, 180}};
  for (size_t i = 0; i < all.size() && cones.size() < 4; ++i) {
    if (!OnSky(all[i])) continue;
    const double radius = std::fmod(std::abs(all[i].Magnitude), 20);
    if (std::isfinite(radius)) cones.push_back({all[i].Ra, all[i].Dec, radius});
  }
  for (const SkyCone& cone : cones) {
    std::vector<ChartStar> selected;
    const SkySelection result = index.Select(cone, selected);
    Require(result.StarsKept == static_cast<std::int64_t>(selected.size()), "kept stars counted");
    Require(result.RecordsRead <= index.RecordCount() + placed, "no cell read more than twice");
    for (const ChartStar& s : all) {
      if (!OnSky(s) || Separation(s.Ra, s.Dec, cone.Ra, cone.Dec) > cone.Radius - 1e-9) continue;
      Require(std::any_of(selected.begin(), selected.end(),
                          [&s](const ChartStar& t) { return std::memcmp(&s, &t, sizeof s) == 0; }),
              "every star inside the circle is selected");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 4096) return 0;  // enough records to fill cells; keeps each run quick
  StoreInput(data, size);
  CheckFile(data, size, kStar2RecordSize);
  CheckFile(data, size, kStar3RecordSize);
  return 0;
}
