/*
 * Draws a title block onto a recording surface and inspects the recorded operations. One test
 * fills in the lines, scale bar, arrows and legend and checks their texts, order from top to
 * bottom and sizes; the other gives a title alone and expects nothing else to be drawn. Both size
 * the surface with TitleBlockHeight.
 */
#include "common/title_block.h"

#include <gtest/gtest.h>

#include "common/palette.h"
#include "common/recording_surface.h"

namespace kestrava {
namespace {

// The scale bar comes out at 600 / 6 = 100 block units, the length the drawing test looks for.
TitleBlock Block() {
  TitleBlock block;
  block.title = "M 31";
  block.lines = {"Field 3.0 x 2.4°", "2026-10-01 22:00 CEST (UTC+2), 20:00 UTC", "Berlin"};
  block.scaleDegrees = 0.5;
  block.scaleMapUnits = 600;
  block.mapUnitsPerBlockUnit = 6;
  block.northEastArrows = true;
  block.legend = {{2, 6}, {4, 4}, {6, 2}};
  return block;
}

TEST(TitleBlock, WritesEveryLineAndDrawsItsGraphicsUnderTheText) {
  const TitleBlock block = Block();
  RecordingSurface surface({600, TitleBlockHeight(block)});
  DrawTitleBlock(block, 0, 0, 600, kWhite, kLightGrey, surface);
  double lowestText = 0;
  for (const std::string& line : block.lines) {
    const auto found = surface.TextsEqual(line);
    // Exactly one match is needed before found[0] is read.
    ASSERT_EQ(found.size(), 1u) << line;
    lowestText = std::max(lowestText, found[0].y1);
  }
  EXPECT_EQ(surface.TextsEqual("M 31").size(), 1u);
  EXPECT_EQ(surface.TextsEqual("N").size(), 1u);
  EXPECT_EQ(surface.TextsEqual("E").size(), 1u);
  EXPECT_EQ(surface.TextsEqual("0.5°").size(), 1u);
  // The scale bar is the map's 600 units at six map units to a block unit.
  bool bar = false;
  for (const DrawOp& op : surface.OpsOf(DrawOp::Kind::kLine)) {
    // y grows downwards, so a larger y1 means the line starts below the last text line.
    EXPECT_GT(op.y1, lowestText);
    if (op.y1 == op.y2 && std::abs(op.x2 - op.x1) == 100) bar = true;
  }
  EXPECT_TRUE(bar);
  const auto dots = surface.OpsOf(DrawOp::Kind::kPoint);
  ASSERT_EQ(dots.size(), 3u);
  // The legend's second numbers fall from 6 to 2, and the pen widths must fall with them.
  EXPECT_GT(dots[0].penWidth, dots[2].penWidth);
  for (const DrawOp& dot : dots) EXPECT_EQ(dot.colour, kLightGrey);
  for (const DrawOp& op : surface.Ops()) EXPECT_LE(op.y1, TitleBlockHeight(block));
}

// Fields left at their defaults must draw nothing, not an empty bar or a stray label.
TEST(TitleBlock, LeavesOutWhatItIsNotGiven) {
  TitleBlock block;
  block.title = "Sky";
  RecordingSurface surface({400, TitleBlockHeight(block)});
  DrawTitleBlock(block, 0, 0, 400, kWhite, kWhite, surface);
  EXPECT_TRUE(surface.OpsOf(DrawOp::Kind::kLine).empty());
  EXPECT_TRUE(surface.OpsOf(DrawOp::Kind::kPoint).empty());
  EXPECT_EQ(surface.OpsOf(DrawOp::Kind::kText).size(), 1u);
}

}  // namespace
}  // namespace kestrava
