#pragma once

#include <span>
#include <vector>

#include "catalog/name_files.h"

namespace kestrava {

// The deep-sky objects a true chart can draw as outlines (those whose size is
// known), in columns of right ascension a degree wide and by declination
// within each column, so that a redraw looks at the objects about its field
// instead of the whole catalogue. The few objects wider than a column's reach
// are kept apart and looked at by every redraw.
class DeepSkyIndex {
 public:
  // Objects wider than this, degrees, are looked at by every redraw.
  static constexpr double kWidestInColumns = 1;

  DeepSkyIndex() = default;
  // Takes the catalogue, leaving out the objects without a size.
  explicit DeepSkyIndex(std::vector<DeepSkyObject> objects);

  // Runs of objects that hold every object whose outline may reach within
  // `radiusDeg` of a catalogue place (degrees), and few others.
  std::vector<std::span<const DeepSkyObject>> Near(double ra, double dec, double radiusDeg) const;

  size_t Size() const { return objects_.size(); }

 private:
  static constexpr int kColumns = 360;
  // The objects with a size: the wide ones first, then column by column, by
  // declination within a column.
  std::vector<DeepSkyObject> objects_;
  size_t wideCount_ = 0;
  // First object of each column, and the object count at the end.
  std::vector<size_t> columnStart_;
};

}  // namespace kestrava
