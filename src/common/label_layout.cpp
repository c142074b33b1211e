/*
 * Places labels greedily in rank order: each takes the first candidate position that overlaps no
 * label already placed, and placed labels never move afterwards.
 */
#include "common/label_layout.h"

#include <algorithm>
#include <array>

namespace kestrava {

bool Overlap(const PlacedLabel& a, const PlacedLabel& b) {
  // The comparisons are strict, so labels that merely touch do not overlap: one spanning x 0 to 10
  // leaves room for another starting at 10.
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::vector<PlacedLabel> PlaceLabels(std::vector<LabelRequest> requests, double offset) {
  std::stable_sort(requests.begin(), requests.end(),
                   [](const LabelRequest& a, const LabelRequest& b) { return a.rank < b.rank; });
  std::vector<PlacedLabel> placed;
  placed.reserve(requests.size());
  for (LabelRequest& r : requests) {
    // With anchor (100, 100), offset 5 and a 30 by 10 label, the corners tried are (105, 105),
    // (105, 85), (65, 105) and (65, 85).
    const std::array<PlacedLabel, 4> candidates{{
        {r.anchorX + offset, r.anchorY + offset, r.width, r.height, {}, r.colour},
        {r.anchorX + offset, r.anchorY - offset - r.height, r.width, r.height, {}, r.colour},
        {r.anchorX - offset - r.width, r.anchorY + offset, r.width, r.height, {}, r.colour},
        {r.anchorX - offset - r.width,
         r.anchorY - offset - r.height,
         r.width,
         r.height,
         {},
         r.colour},
    }};
    for (const PlacedLabel& candidate : candidates) {
      const bool free = std::none_of(placed.begin(), placed.end(), [&](const PlacedLabel& other) {
        return Overlap(candidate, other);
      });
      if (!free) continue;
      placed.push_back(candidate);
      // Candidates carry no text, so the string is moved once, into the one that was chosen.
      placed.back().text = std::move(r.text);
      break;
    }
  }
  return placed;
}

}  // namespace kestrava
