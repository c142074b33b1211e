// The telescope's reticle on the horizon view, for a fixed sky: sidereal
// time 0 at latitude 35 N, so right ascension 0 and declination 35 stand at
// the zenith and declination -10 on the meridian 45 degrees up in the south.
#include "layers/mount_layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/angles.h"
#include "common/palette.h"
#include "common/recording_surface.h"
#include "horizon/horizon_projector.h"
#include "horizon/sky_layers.h"
#include "main_view_fixture.h"

namespace kestrava {
namespace {

class MountLayerTest : public ::testing::Test {
 protected:
  MountLayerTest() { snapshot.LatitudeRad = 35 * kClassicPi / 180; }
  HorizonProjector Sky() const { return HorizonProjector(view, snapshot); }

  ViewState view;
  SkySnapshot snapshot;
  RecordingSurface surface{kSkySurfaceSize};
};

TEST_F(MountLayerTest, TheReticleStandsWhereTheMountPointsAboveTheHorizonOnly) {
  struct Case {
    J2000Place place;
    bool drawn;
    double x, y;
  } cases[] = {
      {{0, 35}, true, 600, 500},   // the zenith
      {{0, -10}, true, 600, 700},  // 45 degrees up in the south
      {{0, -70}, false, 0, 0},     // below the southern horizon
  };
  for (const Case& c : cases) {
    surface.Clear();
    DrawMount(Sky(), MountMark{c.place, false, std::nullopt}, kViewReticleRadius, surface);
    const std::vector<DrawOp> rings = surface.OpsOf(DrawOp::Kind::kCircle);
    ASSERT_EQ(rings.size(), c.drawn ? 1u : 0u) << c.place.Dec;
    if (!c.drawn) continue;
    EXPECT_NEAR(rings[0].x1, c.x, 1e-6);
    EXPECT_NEAR(rings[0].y1, c.y, 1e-6);
    EXPECT_EQ(rings[0].x2, kViewReticleRadius);
  }
}

TEST_F(MountLayerTest, TheCameraFrameIsDrawnAtTheViewsScale) {
  // A 9 by 4.5 degree frame 45 degrees up in the south: 400 units are 90
  // degrees, so it is 40 by 20 units.
  DrawMount(Sky(), MountMark{{0, -10}, false, FrameSize{9, 4.5}}, kViewReticleRadius, surface);
  std::vector<DrawOp> sides = surface.OpsOf(DrawOp::Kind::kLine);
  std::erase_if(sides, [](const DrawOp& op) { return op.colour != kYellow; });
  ASSERT_EQ(sides.size(), 4u) << surface.Ops().size();
  double top = 1e9, bottom = -1e9;
  for (const DrawOp& side : sides) {
    top = std::min({top, side.y1, side.y2});
    bottom = std::max({bottom, side.y1, side.y2});
  }
  EXPECT_NEAR(bottom - top, 20, 0.2);
  EXPECT_NEAR((top + bottom) / 2, 700, 0.5);  // its sides bow a little on this map
}

TEST_F(MountLayerTest, AFrameAcrossTheHorizonKeepsTheSidesAboveIt) {
  // 2 degrees up in the south: the frame's top side stands 5 degrees up, its
  // bottom corners a degree below the horizon.
  DrawMount(Sky(), MountMark{{0, -53}, false, FrameSize{4, 6}}, kViewReticleRadius, surface);
  std::vector<DrawOp> sides = surface.OpsOf(DrawOp::Kind::kLine);
  std::erase_if(sides, [](const DrawOp& op) { return op.colour != kYellow; });
  ASSERT_EQ(sides.size(), 1u);
  for (const double x : {sides[0].x1, sides[0].x2}) {
    EXPECT_LT(std::hypot(x - 600, sides[0].y1 - 500), 400);
  }
  EXPECT_NEAR(sides[0].y1, 500 + 400.0 * 85 / 90, 0.5);
}

TEST_F(MainViewTest, TheMountIsPaintedOnTheLastSkyWithoutReadingTheBoxes) {
  view.ShowStars = true;
  view.LoadTables();
  view.RedrawSky(surface);
  const size_t stars = surface.OpsOf(DrawOp::Kind::kPoint).size();
  state.Mount = MountMark{{ZenithRa(), kNearZenithDec}, false, std::nullopt};
  view.TimeBox = "not a time";
  const size_t messagesBefore = messages.All().size();
  surface.Clear();
  view.MountMoved(surface);
  EXPECT_EQ(messages.All().size(), messagesBefore);
  EXPECT_EQ(surface.OpsOf(DrawOp::Kind::kPoint).size(), stars);
  const std::vector<DrawOp> rings = OpsOf(DrawOp::Kind::kCircle, kLightRed);
  ASSERT_EQ(rings.size(), 1u);
  EXPECT_NEAR(rings[0].x1, 600, 1);
  EXPECT_NEAR(rings[0].y1, 500, 1);
}

}  // namespace
}  // namespace kestrava
