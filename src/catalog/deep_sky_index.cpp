/*
 * Sorts the objects of known size into columns of right ascension, each in order of declination,
 * so that a search around a point bisects a few columns instead of testing the whole catalogue.
 * Objects too wide for the columns stand in front and come with every search that has any. The
 * runs handed out are views into the index's own list, valid while it lives unchanged, and may
 * hold objects outside the circle.
 */
#include "catalog/deep_sky_index.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "astro/sky_circle.h"

namespace kestrava {

namespace {

// The column of an object's right ascension, or -1 for one kept apart.
int ColumnOf(const DeepSkyObject& object) {
  if (*object.MajorArcmin / 60 > DeepSkyIndex::kWidestInColumns) return -1;
  return std::clamp(static_cast<int>(std::floor(object.RaJ2000)), 0, 359);
}

bool SizeKnown(const DeepSkyObject& object) {
  return object.MajorArcmin.has_value();
}

}  // namespace

DeepSkyIndex::DeepSkyIndex(std::vector<DeepSkyObject> objects) : objects_(std::move(objects)) {
  // Must come before the sort, as ColumnOf reads the size without asking whether there is one.
  std::erase_if(objects_, [](const DeepSkyObject& object) { return !SizeKnown(object); });
  // Stable, so that objects at one place keep the catalogue's order.
  std::stable_sort(objects_.begin(), objects_.end(),
                   [](const DeepSkyObject& a, const DeepSkyObject& b) {
                     const int ca = ColumnOf(a), cb = ColumnOf(b);
                     return ca != cb ? ca < cb : a.DecJ2000 < b.DecJ2000;
                   });
  wideCount_ = static_cast<size_t>(
      std::find_if(objects_.begin(), objects_.end(),
                   [](const DeepSkyObject& object) { return ColumnOf(object) >= 0; }) -
      objects_.begin());
  columnStart_.assign(kColumns + 1, objects_.size());
  // Walking backwards leaves each column with its first object's index. The pass below gives an
  // empty column the start of the next one, so its range is empty.
  for (size_t n = objects_.size(); n-- > wideCount_;) columnStart_[ColumnOf(objects_[n])] = n;
  for (int column = kColumns; column-- > 0;) {
    columnStart_[column] = std::min(columnStart_[column], columnStart_[column + 1]);
  }
}

std::vector<std::span<const DeepSkyObject>> DeepSkyIndex::Near(double ra, double dec,
                                                               double radiusDeg) const {
  std::vector<std::span<const DeepSkyObject>> runs;
  if (objects_.empty()) return runs;
  const std::span<const DeepSkyObject> all(objects_);
  if (wideCount_ > 0) runs.push_back(all.first(wideCount_));
  // An outline reaches half its width beyond its centre.
  const double reach = radiusDeg + kWidestInColumns / 2;
  const double low = dec - reach;
  const double high = dec + reach;
  const double halfWidth = CircleHalfWidthDeg(dec, reach);
  int from = static_cast<int>(std::floor(ra - halfWidth));
  int to = static_cast<int>(std::floor(ra + halfWidth));
  // For ra 0.5 and a half-width of 2, columns -2 to 2 wrap to 358, 359, 0, 1 and 2. A wider span
  // is cut to one turn, so that no column comes twice.
  if (halfWidth >= 180 || to - from >= kColumns - 1) {
    from = 0;
    to = kColumns - 1;
  }
  for (int c = from; c <= to; ++c) {
    const int column = (c % kColumns + kColumns) % kColumns;
    const auto begin = objects_.begin() + static_cast<std::ptrdiff_t>(columnStart_[column]);
    const auto end = objects_.begin() + static_cast<std::ptrdiff_t>(columnStart_[column + 1]);
    const auto first = std::lower_bound(
        begin, end, low, [](const DeepSkyObject& o, double d) { return o.DecJ2000 < d; });
    const auto last = std::upper_bound(
        first, end, high, [](double d, const DeepSkyObject& o) { return d < o.DecJ2000; });
    if (first != last) {
      runs.push_back(all.subspan(static_cast<size_t>(first - objects_.begin()),
                                 static_cast<size_t>(last - first)));
    }
  }
  return runs;
}

}  // namespace kestrava
