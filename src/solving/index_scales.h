#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kestrava {

// One scale of astrometry.net's Tycho-2 index series (files index-41NN or
// Debian's index-tycho2-NN): the sizes of the star quads it holds and the
// Debian package that ships it.
struct IndexScale {
  int Number = 0;
  double SmallestQuadArcmin = 0;
  double LargestQuadArcmin = 0;
  std::string Package;
};

// Scales 07 to 19, as Debian's packages describe them.
const std::vector<IndexScale>& TychoIndexScales();

// The scale numbers of the index files in a folder, sorted, each once; none
// for a folder that is missing or unreadable.
std::vector<int> InstalledIndexScales(const std::filesystem::path& folder);

// The scales a field of that width can be solved with: quads from a tenth of
// the field to the whole of it, as astrometry.net advises.
std::vector<IndexScale> ScalesForField(double fieldWidthArcmin);

// The Debian packages holding those scales, without repeats, in scale order.
std::vector<std::string> PackagesOf(const std::vector<IndexScale>& scales);

}  // namespace kestrava
