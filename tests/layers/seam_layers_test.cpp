// The layers drawn piece by piece on the classic chart across 0 h (0h10m at
// +10, 40 degrees high, 137.5 units a degree): a line or an outline that
// crosses the seam is drawn once, whole, where the chart shows it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "chart/classic_chart_projector.h"
#include "common/palette.h"
#include "common/recording_surface.h"
#include "layers/deep_sky_layer.h"
#include "layers/line_layer.h"

namespace kestrava {
namespace {

class SeamTest : public ::testing::Test {
 protected:
  // Where 0 h stands on the chart, and the height of declination 10.
  double SeamX() const { return chart.Frame().ChartLeftRa * chart.Frame().ChartScale; }
  double Y10() const { return (chart.Frame().ChartTopDec - 10) * chart.Frame().ChartScale; }
  // The lines of the recording that reach the chart.
  std::vector<DrawOp> LinesOnTheChart() const {
    std::vector<DrawOp> lines;
    for (const DrawOp& line : surface.OpsOf(DrawOp::Kind::kLine)) {
      if (std::fmax(line.x1, line.x2) >= 0 && std::fmin(line.x1, line.x2) <= 7000) {
        lines.push_back(line);
      }
    }
    return lines;
  }

  const ClassicChartProjector chart{MakeChartFrame(2.5, 10, 40), CatalogueFrame()};
  RecordingSurface surface{SurfaceSize{7000, 5500}};
};

TEST_F(SeamTest, ASegmentAcrossZeroHoursIsOneShortLineOverTheSeam) {
  ASSERT_EQ(chart.PieceCount(), 2);
  // Both ways round, and a chain on from its far end.
  const std::vector<SkySegment> segments = {
      {{359.5, 10}, {0.5, 10}}, {{0.5, 10}, {1.5, 10}}, {{1.5, 8}, {359.5, 8}}};
  for (int i = 0; i < chart.PieceCount(); ++i) {
    DrawSegments(chart.Piece(i), segments, kMagenta, surface);
  }
  const std::vector<DrawOp> lines = LinesOnTheChart();
  ASSERT_EQ(lines.size(), 3u);
  // The piece east of 0 h draws first: the line from 1.5 degrees, on the left
  // of the seam, to 359.5 right of it.
  const double degree = chart.Frame().ChartScale;
  EXPECT_NEAR(lines[0].x1, SeamX() - 1.5 * degree, 1);
  EXPECT_NEAR(lines[0].x2 - lines[0].x1, 2 * degree, 1);
  // Then the piece west of it: 359.5 to 0.5 and on from there to 1.5.
  EXPECT_NEAR(lines[1].x1, SeamX() + 0.5 * degree, 1);
  EXPECT_NEAR(lines[1].x2 - lines[1].x1, -degree, 1);
  EXPECT_EQ(lines[2].x1, lines[1].x2);
  EXPECT_NEAR(lines[2].x2 - lines[2].x1, -degree, 1);
  for (const DrawOp& line : lines) EXPECT_EQ(line.y1, line.y2);
}

TEST_F(SeamTest, AnOutlineOnTheSeamIsDrawnWholeInOnePiece) {
  DeepSkyObject object;
  object.Id = "NGC 1";
  object.Magnitude = 9;
  object.MajorArcmin = 120;
  object.RaJ2000 = 0;
  object.DecJ2000 = 10;
  for (int i = 0; i < chart.PieceCount(); ++i) {
    DrawDeepSkyOutlines(chart.Piece(i), {&object, 1}, 10, surface);
  }
  const std::vector<DrawOp> sides = LinesOnTheChart();
  ASSERT_GE(sides.size(), 12u);
  // Every side is a short chord of the circle a degree in radius about the
  // object: none runs across the chart.
  const double radius = chart.Frame().ChartScale;
  for (const DrawOp& side : sides) {
    EXPECT_LT(std::hypot(side.x2 - side.x1, side.y2 - side.y1), radius);
    EXPECT_NEAR(std::hypot(side.x1 - SeamX(), side.y1 - Y10()), radius, 0.05 * radius);
  }
  EXPECT_EQ(surface.OpsOf(DrawOp::Kind::kText).size(), 1u);
}

}  // namespace
}  // namespace kestrava
