#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kestrava {

// How far both views put a label right of and below its object, in their
// own units.
inline constexpr double kLabelOffset = 5;

// What a label is for; the more important kind keeps its place when two
// labels would overlap: a body over a star's name, both over a nebula, a
// mark, and the name of a constellation, which spreads over the most room.
enum class LabelRank { kBody = 0, kStar = 1, kNebula = 2, kMark = 3, kConstellation = 4 };

// A label that a layer wants drawn beside its object at (anchorX, anchorY),
// with the text's extent in surface units.
struct LabelRequest {
  double anchorX = 0;
  double anchorY = 0;
  double width = 0;
  double height = 0;
  std::string text;
  int colour = 0;
  LabelRank rank = LabelRank::kMark;
  // Placed only within the layout's bounds, with four more places tried:
  // right of the object, left, above and below it, each centred on it.
  bool withinBounds = false;
};

// A label placed: the top left corner of its text.
struct PlacedLabel {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;
  std::string text;
  int colour = 0;
};

// Places labels so that no two overlap: the more important first (in the
// order of LabelRank, each kind in the order asked), each at the first
// of its candidate places beside the object that is still free (below right,
// as the views always put it, then above right, below left, above left); a
// label with no free place is left out. A label asked for within bounds is
// put only where `bounds` allows it (on the sky a view pictures).
using LabelBounds = std::function<bool(const PlacedLabel&)>;
std::vector<PlacedLabel> PlaceLabels(std::vector<LabelRequest> requests, double offset,
                                     const LabelBounds& bounds = {});

// Whether two placed labels share any area.
bool Overlap(const PlacedLabel& a, const PlacedLabel& b);

}  // namespace kestrava
