#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kestrava {

// How far both views put a label right of and below its object, in their
// own units.
inline constexpr double kLabelOffset = 5;

// What a label is for; the more important kind keeps its place when two
// labels would overlap: a body over the name of a first-magnitude star, then
// the galaxies drawn at their size (the Magellanic Clouds), the
// constellations, the fainter stars, the nebulae and the marks.
enum class LabelRank {
  kBody = 0,
  kBrightStar = 1,
  kGalaxy = 2,
  kConstellation = 3,
  kStar = 4,
  kNebula = 5,
  kMark = 6
};

// Where a label may go about the place asked for.
enum class LabelPlaces {
  kBeside,  // the four corners beside its object, as the views have always put them
  // Within the layout's bounds only: the four corners, then right of the
  // object, left, above and below it, each centred on it.
  kAround,
  // Within the bounds, over a figure (a constellation, a cloud of light): the
  // anchor is the text's centre, and the places tried are there, a line
  // above, a line below, half the text's width left and right, then two
  // lines above and below and a whole width left and right.
  kCentred,
};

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
  LabelPlaces places = LabelPlaces::kBeside;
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
// label with no free place is left out. A label of kAround or kCentred goes
// only where `bounds` allows it (on the sky a view pictures).
using LabelBounds = std::function<bool(const PlacedLabel&)>;
std::vector<PlacedLabel> PlaceLabels(std::vector<LabelRequest> requests, double offset,
                                     const LabelBounds& bounds = {});

// Whether two placed labels share any area.
bool Overlap(const PlacedLabel& a, const PlacedLabel& b);

}  // namespace kestrava
