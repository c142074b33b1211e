// The solved frame on the true chart: where a solved picture showed the
// camera's frame, at its solved angle, beside the frame the mount claims.
#include <gtest/gtest.h>
#include <erfa.h>

#include <cmath>
#include <utility>
#include <vector>

#include "chart/chart_fixture.h"
#include "chart/sky_reference.h"
#include "common/palette.h"

namespace kestrava {
namespace {

constexpr double kDeg = ERFA_DD2R;
constexpr double kField = 8;

class SolvedFrameTest : public ChartTest {
 protected:
  SolvedFrameTest() {
    view.Projection = ChartProjection::True;
    WriteStarFiles({}, {});
  }

  // The place at a point of a chart centred on (300, 35), by the spherical triangle.
  static std::pair<double, double> PlaceAt(double x, double y) {
    const double unitsPerRadian = 2750 / std::tan(kField / 2 * kDeg);
    const double xi = (3500 - x) / unitsPerRadian;
    const double eta = (2750 - y) / unitsPerRadian;
    const SkyPosition place = Offset({300, 35}, std::atan2(xi, eta) / kDeg,
                                     std::atan(std::hypot(xi, eta)) / kDeg);
    return {place.Ra, place.Dec};
  }

  std::vector<DrawOp> LinesIn(int colour) const {
    std::vector<DrawOp> lines = surface.OpsOf(DrawOp::Kind::kLine);
    std::erase_if(lines, [colour](const DrawOp& op) { return op.colour != colour; });
    return lines;
  }
};

TEST_F(SolvedFrameTest, IsDrawnWhereTheSolveFoundItAtItsAngleBesideTheMountsFrame) {
  OpenAt(300, 35, kField);
  // The mount claims 20' east of where the camera's 3.02 x 2.42 deg frame is.
  state.Mount = MountMark{{300.4, 35}, false, FrameSize{3.02, 2.42}};
  state.Solved = SolvedFrame{{300, 35}, {3.02, 2.42}, 30};
  Redraw(kField);
  EXPECT_EQ(LinesIn(kYellow).size(), 4u);
  const std::vector<DrawOp> solved = LinesIn(kLightCyan);
  // Four sides and the tick that marks the top side.
  ASSERT_EQ(solved.size(), 5u);
  const auto middle = [](const DrawOp& line) { return PlaceAt((line.x1 + line.x2) / 2, (line.y1 + line.y2) / 2); };
  const auto apart = [](std::pair<double, double> a, std::pair<double, double> b) {
    return eraSeps(a.first * kDeg, a.second * kDeg, b.first * kDeg, b.second * kDeg) / kDeg;
  };
  // Top, right, bottom, left as at angle 0: the width between left and right.
  EXPECT_NEAR(apart(middle(solved[1]), middle(solved[3])), 3.02, 0.002);
  EXPECT_NEAR(apart(middle(solved[0]), middle(solved[2])), 2.42, 0.002);
  // The tick points up the frame, 30 deg east of north: up and to the left.
  const DrawOp& tick = solved[4];
  const auto [fromRa, fromDec] = PlaceAt(tick.x1, tick.y1);
  const auto [toRa, toDec] = PlaceAt(tick.x2, tick.y2);
  EXPECT_NEAR(eraPas(fromRa * kDeg, fromDec * kDeg, toRa * kDeg, toDec * kDeg) / kDeg, 30, 0.5);
  EXPECT_NEAR(apart({300, 35}, {fromRa, fromDec}), 1.21, 0.002);

  state.Solved.reset();
  Redraw(kField);
  EXPECT_TRUE(LinesIn(kLightCyan).empty());
}

}  // namespace
}  // namespace kestrava
