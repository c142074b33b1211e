/*
 * Holds altitude and azimuth against surface coordinates worked out by hand, then checks what the
 * backdrop draws with the same geometry. The projection tests walk tables of cases on the default
 * view and on views built by Zoomed. The drawing tests let the backdrop write to a
 * RecordingSurface and read back the list of operations, so their number and order count as well
 * as their coordinates and colours.
 */
#include "horizon/view_projection.h"

#include <gtest/gtest.h>

#include "common/palette.h"
#include "common/recording_surface.h"
#include "horizon/backdrop.h"
#include "zoomed_view.h"

namespace kestrava {
namespace {

// Half way up lies half the radius out: with the default radius of 400, altitude 45 towards
// azimuth 90 gives x = 600 + 200. Zoomed(30) has its centre at y = 0 and radius 900, so the
// horizon at azimuth 30 lands at y = 900.
TEST(ProjectToView, DocumentedPoints) {
  struct Case {
    ViewState view;
    double altitude, azimuth, x, y;
  } cases[] = {
      {ViewState{}, 90, 0, 600, 500},   // zenith
      {ViewState{}, 0, 0, 600, 900},    // south point
      {ViewState{}, 45, 90, 800, 500},  // half way up in the west
      {ViewState{}, 0, 180, 600, 100},  // north at the top
      {ViewState{}, 0, 270, 200, 500},  // east on the left
      {Zoomed(30), 0, 30, 600, 900},    // the turned direction straight down
      {Zoomed(0), 90, 123, 600, 0},     // zenith on the top edge
  };
  for (const Case& c : cases) {
    const ViewPoint p = ProjectToView(c.view, c.altitude, c.azimuth);
    EXPECT_NEAR(p.X, c.x, 1e-6) << c.altitude << " " << c.azimuth;
    EXPECT_NEAR(p.Y, c.y, 1e-6) << c.altitude << " " << c.azimuth;
  }
}

// The centre has no direction of its own and must give 0. Straight up must come out as +180, as
// -180 would fail the comparison.
TEST(DirectionOnView, MeasuredFromStraightDownTowardsTheRight) {
  struct Case {
    double x, y, degrees;
  } cases[] = {
      {600, 900, 0}, {1000, 500, 90}, {200, 500, -90}, {600, 100, 180}, {600, 500, 0},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(DirectionOnView(c.x, c.y, 600, 500), c.degrees, 1e-6) << c.x << "," << c.y;
  }
}

TEST(DrawBackdropAndCompass, WholeSkyLettersAndDisc) {
  const ViewState view;
  RecordingSurface surface(kSkySurfaceSize);
  surface.SetFillStyle(FillStyle::kSolid);
  DrawBackdropAndCompass(view, surface);

  const std::vector<DrawOp>& ops = surface.Ops();
  // One fill, one ellipse and four letters make six; setting the fill style is not recorded as an
  // operation.
  ASSERT_EQ(ops.size(), 6u);
  EXPECT_EQ(ops[0].kind, DrawOp::Kind::kFillAll);
  EXPECT_EQ(ops[0].colour, kLightBlue);
  EXPECT_EQ(ops[1].kind, DrawOp::Kind::kEllipse);
  EXPECT_EQ(ops[1].x1, 600);
  EXPECT_EQ(ops[1].y1, 500);
  // For an ellipse x2 and y2 are the radii, not a second corner: 400 is the horizon's distance
  // from the zenith.
  EXPECT_EQ(ops[1].x2, 400);
  EXPECT_EQ(ops[1].y2, 400);
  EXPECT_EQ(ops[1].colour, kBlack);
  EXPECT_TRUE(ops[1].filled);
  EXPECT_EQ(ops[1].fillColour, kBlack);
  struct Letter {
    const char* text;
    double x, y;
  } letters[] = {{"N", 590, 25}, {"S", 590, 935}, {"E", 140, 500}, {"W", 1030, 500}};
  for (const Letter& letter : letters) {
    const std::vector<DrawOp> found = surface.TextsEqual(letter.text);
    ASSERT_EQ(found.size(), 1u) << letter.text;
    EXPECT_EQ(found[0].x1, letter.x) << letter.text;
    EXPECT_EQ(found[0].y1, letter.y) << letter.text;
    EXPECT_EQ(found[0].colour, kWhite) << letter.text;
  }
}

TEST(DrawBackdropAndCompass, ZoomedViewWritesOnlyTheLettersOnTheSurface) {
  struct Case {
    int rotation;
    std::vector<std::string> letters;
  } cases[] = {
      {0, {"S"}},  // SW would fall at x = 1271, SE at x = -72
      {90, {"W"}},
      {180, {"N"}},
      {23, {"S", "SW"}},  // half way between two letters both fit
  };
  for (const Case& c : cases) {
    ViewState view = Zoomed(c.rotation);
    RecordingSurface surface(kSkySurfaceSize);
    DrawBackdropAndCompass(view, surface);
    std::vector<std::string> written;
    for (const DrawOp& op : surface.OpsOf(DrawOp::Kind::kText)) written.push_back(op.text);
    // Comparing whole vectors also fixes the order of writing, S before SW at 23 degrees.
    EXPECT_EQ(written, c.letters) << c.rotation;
  }
  ViewState view = Zoomed(0);
  RecordingSurface surface(kSkySurfaceSize);
  DrawBackdropAndCompass(view, surface);
  const std::vector<DrawOp> south = surface.TextsEqual("S");
  ASSERT_EQ(south.size(), 1u);
  EXPECT_EQ(south[0].x1, 600);
  // 50 units below the zoomed horizon, which reaches y = 900 here.
  EXPECT_EQ(south[0].y1, 950);
}

}  // namespace
}  // namespace kestrava
