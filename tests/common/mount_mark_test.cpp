#include "common/mount_mark.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "common/palette.h"
#include "common/recording_surface.h"

namespace kestrava {
namespace {

TEST(MountMark, FrameCornersSpanTheFrameOnTheSky) {
  struct Case {
    J2000Place centre;
    double east, west, top, bottom;
  } cases[] = {
      {{100, 0}, 100.5, 99.5, 0.25, -0.25},
      // At 60 degrees a degree of sky is two degrees of right ascension.
      {{100, 60}, 101, 99, 60.25, 59.75},
      // Across 0 h the corners come back into 0..360.
      {{0.2, 0}, 0.7, 359.7, 0.25, -0.25},
      // At the pole the top is held at it and the width at half the sky.
      {{10, 90}, 100, 280, 90, 89.75},
  };
  for (const Case& c : cases) {
    const auto corners = FrameCornersAround(c.centre, {1, 0.5});
    EXPECT_NEAR(corners[0].Ra, c.east, 1e-9) << c.centre.Dec;
    EXPECT_NEAR(corners[1].Ra, c.west, 1e-9) << c.centre.Dec;
    EXPECT_NEAR(corners[2].Ra, c.west, 1e-9) << c.centre.Dec;
    EXPECT_NEAR(corners[3].Ra, c.east, 1e-9) << c.centre.Dec;
    EXPECT_NEAR(corners[0].Dec, c.top, 1e-9);
    EXPECT_NEAR(corners[1].Dec, c.top, 1e-9);
    EXPECT_NEAR(corners[2].Dec, c.bottom, 1e-9);
    EXPECT_NEAR(corners[3].Dec, c.bottom, 1e-9);
  }
}

TEST(MountMark, TheReticleIsARingWithFourTicksLeavingTheMiddleOpen) {
  RecordingSurface surface({100, 100});
  DrawReticle(MountMark{}, 50, 40, 10, surface);
  const auto rings = surface.OpsOf(DrawOp::Kind::kCircle);
  ASSERT_EQ(rings.size(), 1u);
  EXPECT_EQ(rings[0].x2, 10);
  EXPECT_EQ(rings[0].colour, kLightRed);
  const auto ticks = surface.OpsOf(DrawOp::Kind::kLine);
  ASSERT_EQ(ticks.size(), 4u);
  for (const DrawOp& tick : ticks) {
    EXPECT_GE(std::hypot(tick.x1 - 50, tick.y1 - 40), 5);
    EXPECT_GE(std::hypot(tick.x2 - 50, tick.y2 - 40), 5);
    EXPECT_NEAR(std::hypot(tick.x2 - tick.x1, tick.y2 - tick.y1), 15, 1e-9);
  }
  surface.Clear();
  DrawReticle(MountMark{{}, true, {}}, 50, 40, 10, surface);
  EXPECT_EQ(surface.OpsOf(DrawOp::Kind::kCircle)[0].colour, kLightGreen);
}

}  // namespace
}  // namespace kestrava
