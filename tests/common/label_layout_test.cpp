#include "common/label_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/label_checks.h"

namespace kestrava {
namespace {

constexpr double kOffset = 5;
constexpr double kCharWidth = 8;
constexpr double kLineHeight = 14;

// The width follows from the text: "Vega" is 4 * 8 = 32 wide and 14 high. Braced initialisers run
// left to right, so text.size() is read before the move takes the string; a call in parentheses
// would not promise that order.
LabelRequest Label(std::string text, double x, double y, LabelRank rank) {
  return {x, y, kCharWidth * text.size(), kLineHeight, std::move(text), 9, rank};
}

bool Has(const std::vector<PlacedLabel>& placed, std::string_view text) {
  return std::any_of(placed.begin(), placed.end(),
                     [&](const PlacedLabel& p) { return p.text == text; });
}

TEST(LabelLayout, ALonelyLabelSitsBelowRightAsAlways) {
  const auto placed = PlaceLabels({Label("Vega", 100, 200, LabelRank::kMark)}, kOffset);
  ASSERT_EQ(placed.size(), 1u);
  EXPECT_EQ(placed[0].x, 105);
  EXPECT_EQ(placed[0].y, 205);
}

// The Sun a few pixels from Mercury, and M46 beside M47: the crowded cases
// that piled labels on each other.
TEST(LabelLayout, CrowdedLabelsMoveOrGoAndNeverOverlap) {
  struct Case {
    const char* name;
    std::vector<LabelRequest> requests;
  };
  const std::vector<Case> cases{
      {"Sun near Mercury",
       {Label("Mercury", 300, 300, LabelRank::kBody), Label("Sun", 302, 303, LabelRank::kBody)}},
      {"M46 beside M47",
       {Label("M47", 400, 100, LabelRank::kNebula), Label("M46", 412, 104, LabelRank::kNebula),
        Label("NGC2423", 405, 98, LabelRank::kNebula)}},
      {"Pleiades marks around a planet",
       {Label("Alcyone", 50, 50, LabelRank::kMark), Label("Atlas", 53, 52, LabelRank::kMark),
        Label("Electra", 47, 49, LabelRank::kMark), Label("Maia", 49, 47, LabelRank::kMark),
        Label("Merope", 51, 53, LabelRank::kMark), Label("Taygeta", 48, 45, LabelRank::kMark),
        Label("Pleione", 55, 50, LabelRank::kMark), Label("Jupiter", 52, 51, LabelRank::kBody),
        Label("M45", 50, 51, LabelRank::kNebula)}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto placed = PlaceLabels(c.requests, kOffset);
    ExpectNoTwoOverlap(placed);
    // An empty result would pass the overlap check too, so at least two labels have to survive.
    EXPECT_GE(placed.size(), 2u);
  }
}

TEST(LabelLayout, BodiesWinOverNebulaeAndNebulaeOverMarks) {
  // All three ask for the same spot; only the body keeps its usual place.
  const auto placed =
      PlaceLabels({Label("mark", 10, 10, LabelRank::kMark), Label("M1", 10, 10, LabelRank::kNebula),
                   Label("Moon", 10, 10, LabelRank::kBody)},
                  kOffset);
  // The lines below index the result, so an empty one must end the test here.
  ASSERT_FALSE(placed.empty());
  EXPECT_EQ(placed[0].text, "Moon");
  EXPECT_EQ(placed[0].x, 15);
  EXPECT_EQ(placed[0].y, 15);
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_EQ(placed[1].text, "M1");
  ExpectNoTwoOverlap(placed);
}

TEST(LabelLayout, ALabelWithNoFreePlaceIsLeftOut) {
  std::vector<LabelRequest> requests;
  for (int i = 0; i < 6; ++i)
    requests.push_back(Label("Star" + std::to_string(i), 0, 0, LabelRank::kMark));
  const auto placed = PlaceLabels(requests, kOffset);
  // Four boxes fit around one anchor, so two of the six equal requests go: the first asked for
  // stays and the last is dropped.
  EXPECT_EQ(placed.size(), 4u);
  EXPECT_TRUE(Has(placed, "Star0"));
  EXPECT_FALSE(Has(placed, "Star5"));
  ExpectNoTwoOverlap(placed);
}

// Names kept within bounds (here x below 100, as a disc's edge): beside
// their object at eight places or left out, or centred over their figure at
// nine; a name never crosses the bounds, and the classic four places do.
TEST(LabelLayout, NamesStayWithinTheBoundsAtTheirOwnPlaces) {
  const LabelBounds left = [](const PlacedLabel& p) { return p.x + p.width <= 100; };
  const auto with = [](LabelRequest r, LabelPlaces places) {
    r.places = places;
    return r;
  };
  struct Case {
    const char* name;
    std::vector<LabelRequest> requests;
    std::vector<std::pair<double, double>> corners;  // of the placed labels, in order
  };
  const std::vector<Case> cases{
      // Too wide to the right of its star: moved to the left of it.
      {"beside, moved in",
       {with(Label("Deneb", 80, 50, LabelRank::kStar), LabelPlaces::kAround)},
       {{35, 55}}},
      // The classic labels keep their four places, bounds or not.
      {"classic", {Label("Deneb", 80, 50, LabelRank::kMark)}, {{85, 55}}},
      // Centred; the second name, whose middle and the line above it the
      // first covers, a line below.
      {"centred",
       {with(Label("Crux", 40, 50, LabelRank::kConstellation), LabelPlaces::kCentred),
        with(Label("Lupus", 40, 52, LabelRank::kConstellation), LabelPlaces::kCentred)},
       {{24, 43}, {20, 59}}},
      // Half its width left of its middle it fits; beyond the bounds it does not.
      {"shifted",
       {with(Label("Sagittarius", 95, 50, LabelRank::kStar), LabelPlaces::kCentred)},
       {{7, 43}}},
      // Its five near places covered by a greater name: two lines up.
      {"crowded",
       {with({48, 50, 96, 42, "Betelgeuse Aldebaran", 9, LabelRank::kGalaxy},
             LabelPlaces::kCentred),
        with(Label("Orion", 40, 50, LabelRank::kConstellation), LabelPlaces::kCentred)},
       {{0, 29}, {20, 15}}},
      {"no room",
       {with(Label("Sagittarius", 150, 50, LabelRank::kStar), LabelPlaces::kCentred)},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto placed = PlaceLabels(c.requests, kOffset, left);
    ASSERT_EQ(placed.size(), c.corners.size());
    for (size_t i = 0; i < placed.size(); ++i) {
      EXPECT_EQ(placed[i].x, c.corners[i].first) << placed[i].text;
      EXPECT_EQ(placed[i].y, c.corners[i].second) << placed[i].text;
    }
    ExpectNoTwoOverlap(placed);
  }
}

}  // namespace
}  // namespace kestrava
