/*
 * Places labels greedily: requests are sorted by rank, and each takes the first of its candidate
 * boxes that overlaps no label placed before it. A placed label is never moved again, so both the
 * sort and the order of the candidates decide the picture. Requests that find no place are missing
 * from the result, which comes back in rank order, not in the order asked.
 */
#include "common/label_layout.h"

#include <algorithm>
#include <array>
#include <span>

namespace kestrava {

bool Overlap(const PlacedLabel& a, const PlacedLabel& b) {
  // Strict comparisons let boxes that only touch stand side by side: one from 0 to 10 and one
  // starting at 10 do not overlap.
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::vector<PlacedLabel> PlaceLabels(std::vector<LabelRequest> requests, double offset,
                                     const LabelBounds& bounds) {
  // Stable, so that labels of equal rank keep the order they were asked in.
  std::stable_sort(requests.begin(), requests.end(),
                   [](const LabelRequest& a, const LabelRequest& b) { return a.rank < b.rank; });
  std::vector<PlacedLabel> placed;
  placed.reserve(requests.size());
  for (LabelRequest& r : requests) {
    const double middleX = r.anchorX - r.width / 2, middleY = r.anchorY - r.height / 2;
    // The four corners must stay first, since kBeside takes just those. With the anchor at (100,
    // 50), offset 5 and a text of 30 by 10, the first box starts at (105, 55), the second at (105,
    // 35).
    const std::array<PlacedLabel, 8> beside{{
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
    // A figure's name moves up to two lines or a whole width off its middle,
    // so the bright stars' names of a small view do not push it out.
    const std::array<PlacedLabel, 9> centred{{
        {middleX, middleY, r.width, r.height, {}, r.colour},
        {middleX, middleY - r.height, r.width, r.height, {}, r.colour},
        {middleX, middleY + r.height, r.width, r.height, {}, r.colour},
        {middleX - r.width / 2, middleY, r.width, r.height, {}, r.colour},
        {middleX + r.width / 2, middleY, r.width, r.height, {}, r.colour},
        {middleX, middleY - 2 * r.height, r.width, r.height, {}, r.colour},
        {middleX, middleY + 2 * r.height, r.width, r.height, {}, r.colour},
        {middleX - r.width, middleY, r.width, r.height, {}, r.colour},
        {middleX + r.width, middleY, r.width, r.height, {}, r.colour},
    }};
    const std::span<const PlacedLabel> candidates =
        r.places == LabelPlaces::kCentred  ? std::span<const PlacedLabel>(centred)
        : r.places == LabelPlaces::kAround ? std::span<const PlacedLabel>(beside)
                                           : std::span<const PlacedLabel>(beside).first(4);
    for (const PlacedLabel& candidate : candidates) {
      // Corners of kBeside skip the bounds. An empty function allows every place and must not be
      // called, as that would throw.
      if (r.places != LabelPlaces::kBeside && bounds && !bounds(candidate)) continue;
      const bool free = std::none_of(placed.begin(), placed.end(), [&](const PlacedLabel& other) {
        return Overlap(candidate, other);
      });
      if (!free) continue;
      // Candidates carry no text; it is moved in once a place is settled, and the break keeps it
      // from being moved twice.
      placed.push_back(candidate);
      placed.back().text = std::move(r.text);
      break;
    }
  }
  return placed;
}

}  // namespace kestrava
