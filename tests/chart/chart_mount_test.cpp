// The telescope on the chart: its reticle and camera frame, the place a press
// points it at, and the chart following it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "chart/chart_pointing.h"
#include "chart/chart_styles.h"
#include "chart/classic_chart_projector.h"
#include "chart_fixture.h"
#include "common/palette.h"

namespace kestrava {
namespace {

// On the exact frame (57.5..92.5 by -3.75..23.75, 200 units per degree).
TEST_F(ChartTest, DrawsTheReticleAndTheFrameAtTheMountsPlace) {
  OpenAt(75, 10, kExactField);
  // 0.4237 x 0.3390 degrees: 1280 x 1024 pixels of 5.2 um on 900 mm.
  state.Mount = MountMark{{70, 20}, false, FrameSize{0.4237, 0.3390}};
  surface.Clear();
  view.MountMoved(false, sky, surface);

  const std::vector<DrawOp> rings = surface.OpsOf(DrawOp::Kind::kCircle);
  ASSERT_EQ(rings.size(), 1u);
  EXPECT_DOUBLE_EQ(rings[0].x1, (92.5 - 70) * 200);
  EXPECT_DOUBLE_EQ(rings[0].y1, (23.75 - 20) * 200);
  EXPECT_EQ(rings[0].colour, kLightRed);

  // The frame is four yellow sides, as wide on the sky as the sensor: its
  // right ascension span grows by 1 / cos(dec).
  std::vector<DrawOp> sides = surface.OpsOf(DrawOp::Kind::kLine);
  std::erase_if(sides, [](const DrawOp& op) { return op.colour != kYellow; });
  ASSERT_EQ(sides.size(), 4u);
  double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
  for (const DrawOp& side : sides) {
    left = std::min({left, side.x1, side.x2});
    right = std::max({right, side.x1, side.x2});
    top = std::min({top, side.y1, side.y2});
    bottom = std::max({bottom, side.y1, side.y2});
  }
  EXPECT_NEAR((right - left) / 200, 0.4237 / std::cos(20 * std::numbers::pi / 180), 1e-9);
  EXPECT_NEAR((bottom - top) / 200, 0.3390, 1e-9);
  EXPECT_NEAR((left + right) / 2, rings[0].x1, 1e-9);
  EXPECT_NEAR((top + bottom) / 2, rings[0].y1, 1e-9);
}

TEST_F(ChartTest, ASlewingMountIsGreenAndOneOffTheChartIsNotDrawn) {
  OpenAt(75, 10, kExactField);
  state.Mount = MountMark{{80, 0}, true, std::nullopt};
  surface.Clear();
  view.MountMoved(false, sky, surface);
  ASSERT_EQ(surface.OpsOf(DrawOp::Kind::kCircle).size(), 1u);
  EXPECT_EQ(surface.OpsOf(DrawOp::Kind::kCircle)[0].colour, kLightGreen);

  state.Mount->Place = {120, 0};
  surface.Clear();
  view.MountMoved(false, sky, surface);
  EXPECT_TRUE(surface.OpsOf(DrawOp::Kind::kCircle).empty());
}

TEST_F(ChartTest, AChartAcrossZeroHoursDrawsTheMountOnceOnEitherSide) {
  for (const double ra : {359.0, 1.0}) {
    OpenAt(0, 0, kExactField);
    state.Mount = MountMark{{ra, 0}, false, std::nullopt};
    surface.Clear();
    view.MountMoved(false, sky, surface);
    const std::vector<DrawOp> rings = surface.OpsOf(DrawOp::Kind::kCircle);
    ASSERT_EQ(rings.size(), 1u) << ra;
    // One degree east of the centre is 200 units left of it.
    EXPECT_DOUBLE_EQ(rings[0].x1, 3500 - (ra > 180 ? ra - 360 : ra) * 200) << ra;
  }
}

TEST_F(ChartTest, FollowingTheMountCentresTheChartOnIt) {
  OpenAt(75, 10, kExactField);
  state.Mount = MountMark{{80, 12}, false, std::nullopt};
  surface.Clear();
  view.MountMoved(true, sky, surface);
  EXPECT_EQ(view.CentreRaBox, "05h20.0m");
  EXPECT_EQ(view.CentreDecBox, "+12deg");
  const std::vector<DrawOp> rings = surface.OpsOf(DrawOp::Kind::kCircle);
  ASSERT_EQ(rings.size(), 1u);
  EXPECT_DOUBLE_EQ(rings[0].x1, 3500);
  EXPECT_DOUBLE_EQ(rings[0].y1, 2750);
}

TEST(ChartPointing, APressPointsAtTheStarUnderItElseAtThePlace) {
  const ChartFrame frame = MakeChartFrame(75, 10, kExactField);
  const std::vector<PlottedStar> plotted = {{1500, 1750, 85, 15, 3.1f, 2}};
  struct Case {
    double x, y;
    bool onStar;
    double ra, dec;
  } cases[] = {
      {1520, 1730, true, 85, 15},     // within the readout's reach of the star
      {1600, 1750, false, 84.5, 15},  // beyond it: the point itself
      {3500, 2750, false, 75, 10},    // the centre
      {0, 5500, false, 92.5, -3.75},  // a corner
  };
  for (const Case& c : cases) {
    const ChartTarget target =
        ChartTargetAt(ClassicChartProjector(frame, CatalogueFrame()), plotted, c.x, c.y);
    EXPECT_EQ(target.OnStar, c.onStar) << c.x;
    EXPECT_NEAR(target.Place.Ra, c.ra, 1e-9) << c.x;
    EXPECT_NEAR(target.Place.Dec, c.dec, 1e-9) << c.x;
  }
  // Across 0 h the place comes back into 0..360.
  const ChartTarget wrapped = ChartTargetAt(
      ClassicChartProjector(MakeChartFrame(0, 0, kExactField), CatalogueFrame()), {}, 3700, 2750);
  EXPECT_NEAR(wrapped.Place.Ra, 359, 1e-9);
}

}  // namespace
}  // namespace kestrava
