/*
 * Links the width of a field to the index files that can solve it and the packages that hold them.
 * The fixed table of TychoIndexScales is what ScalesForField filters, and PackagesOf turns such a
 * selection into package names. InstalledIndexScales works apart from the table, from file names
 * alone, and its numbers are comparable with the table's Number.
 */
#include "solving/index_scales.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <string_view>

namespace kestrava {
namespace {

// The number NN of index-tycho2-NN... or index-41NN..., or nothing.
std::optional<int> ScaleOfFileName(std::string_view name) {
  std::string_view digits;
  if (name.starts_with("index-tycho2-")) {
    digits = name.substr(13, 2);
  } else if (name.starts_with("index-41") && name.size() > 10) {
    // The two digits follow the eight characters of "index-41": index-4107.fits and
    // index-4110-03.fits give 7 and 10.
    digits = name.substr(8, 2);
  } else {
    return std::nullopt;
  }
  if (!name.ends_with(".fits")) return std::nullopt;
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // Both characters must belong to the number, so index-tycho2-7.fits, which yields "7.", is
  // turned down.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return number;
}

}  // namespace

const std::vector<IndexScale>& TychoIndexScales() {
  static const std::vector<IndexScale> scales{
      {7, 22, 30, "astrometry-data-tycho2-07"},       {8, 30, 44, "astrometry-data-tycho2-08"},
      {9, 44, 60, "astrometry-data-tycho2-09"},       {10, 60, 85, "astrometry-data-tycho2-10-19"},
      {11, 85, 120, "astrometry-data-tycho2-10-19"},  {12, 120, 170, "astrometry-data-tycho2-10-19"},
      {13, 170, 240, "astrometry-data-tycho2-10-19"}, {14, 240, 340, "astrometry-data-tycho2-10-19"},
      {15, 340, 480, "astrometry-data-tycho2-10-19"}, {16, 480, 680, "astrometry-data-tycho2-10-19"},
      {17, 680, 1000, "astrometry-data-tycho2-10-19"},
      {18, 1000, 1400, "astrometry-data-tycho2-10-19"},
      {19, 1400, 2000, "astrometry-data-tycho2-10-19"}};
  return scales;
}

std::vector<int> InstalledIndexScales(const std::filesystem::path& folder) {
  // Several files can carry one scale, and the set keeps its number once and in order.
  std::set<int> found;
  std::error_code error;
  std::filesystem::directory_iterator entries(folder, error);
  if (error) return {};
  for (const auto& entry : entries) {
    if (const auto scale = ScaleOfFileName(entry.path().filename().string())) found.insert(*scale);
  }
  return {found.begin(), found.end()};
}

std::vector<IndexScale> ScalesForField(double fieldWidthArcmin) {
  std::vector<IndexScale> useful;
  for (const IndexScale& scale : TychoIndexScales()) {
    // The two ranges must overlap, not contain each other. A field of 100' takes quads between 10'
    // and 100', so scales 7 to 11 pass, the last though it reaches 120'. A field of 22' or less
    // gets none.
    if (scale.LargestQuadArcmin > fieldWidthArcmin / 10 &&
        scale.SmallestQuadArcmin < fieldWidthArcmin) {
      useful.push_back(scale);
    }
  }
  return useful;
}

std::vector<std::string> PackagesOf(const std::vector<IndexScale>& scales) {
  std::vector<std::string> packages;
  for (const IndexScale& scale : scales) {
    // Scales 10 to 19 share a package, which is listed at its first appearance.
    if (std::find(packages.begin(), packages.end(), scale.Package) == packages.end()) {
      packages.push_back(scale.Package);
    }
  }
  return packages;
}

}  // namespace kestrava
