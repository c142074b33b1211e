#include "common/label_layout.h"

#include <algorithm>
#include <array>

namespace kestrava {

bool Overlap(const PlacedLabel& a, const PlacedLabel& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::vector<PlacedLabel> PlaceLabels(std::vector<LabelRequest> requests, double offset,
                                     const LabelBounds& bounds) {
  std::stable_sort(requests.begin(), requests.end(),
                   [](const LabelRequest& a, const LabelRequest& b) { return a.rank < b.rank; });
  std::vector<PlacedLabel> placed;
  placed.reserve(requests.size());
  for (LabelRequest& r : requests) {
    const double middleX = r.anchorX - r.width / 2, middleY = r.anchorY - r.height / 2;
    const std::array<PlacedLabel, 8> candidates{{
        {r.anchorX + offset, r.anchorY + offset, r.width, r.height, {}, r.colour},
        {r.anchorX + offset, r.anchorY - offset - r.height, r.width, r.height, {}, r.colour},
        {r.anchorX - offset - r.width, r.anchorY + offset, r.width, r.height, {}, r.colour},
        {r.anchorX - offset - r.width,
         r.anchorY - offset - r.height,
         r.width,
         r.height,
         {},
         r.colour},
        {r.anchorX + offset, middleY, r.width, r.height, {}, r.colour},
        {r.anchorX - offset - r.width, middleY, r.width, r.height, {}, r.colour},
        {middleX, r.anchorY - offset - r.height, r.width, r.height, {}, r.colour},
        {middleX, r.anchorY + offset, r.width, r.height, {}, r.colour},
    }};
    const size_t tried = r.withinBounds ? candidates.size() : 4;
    for (size_t i = 0; i < tried; ++i) {
      const PlacedLabel& candidate = candidates[i];
      if (r.withinBounds && bounds && !bounds(candidate)) continue;
      const bool free = std::none_of(placed.begin(), placed.end(), [&](const PlacedLabel& other) {
        return Overlap(candidate, other);
      });
      if (!free) continue;
      placed.push_back(candidate);
      placed.back().text = std::move(r.text);
      break;
    }
  }
  return placed;
}

}  // namespace kestrava
