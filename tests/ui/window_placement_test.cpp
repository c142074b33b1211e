/*
 * Checks where PlaceBeside puts a second window: right of the main window, else left, else over it
 * but clear of its controls, and at the corner of a screen too small for it.
 */
#include "ui/window_placement.h"

#include <gtest/gtest.h>

namespace kestrava {
namespace {

// The main window's frame and its column of controls at its right edge, as on
// the screen at start-up.
const QRect kMain(100, 100, 640, 400);
const QRect kControls(560, 100, 180, 400);
const QSize kChart(640, 400);

TEST(WindowPlacement, TheChartOpensToTheRightWhereItFits) {
  EXPECT_EQ(PlaceBeside(QRect(0, 0, 1920, 1080), kMain, kChart, kControls),
            QRect(QPoint(740, 100), kChart));
}

TEST(WindowPlacement, ThenToTheLeft) {
  const QRect main(1000, 100, 640, 400);
  const QRect controls(1460, 100, 180, 400);
  // On the right the chart would end at 1640 + 640 = 2280, past 1700; on the left it starts at
  // 1000 - 640 = 360.
  EXPECT_EQ(PlaceBeside(QRect(0, 0, 1700, 1080), main, kChart, controls),
            QRect(QPoint(360, 100), kChart));
}

TEST(WindowPlacement, OnASmallScreenItNeverHidesTheControlsWhenItNeedNot) {
  struct Case {
    QRect screen;
    QRect main;
    QRect controls;
  };
  // Neither side has 640 free pixels in these cases, but the space left of the controls does: 652,
  // 823 and 780.
  const Case cases[] = {
      {QRect(0, 0, 1024, 768), QRect(192, 184, 640, 400), QRect(652, 184, 180, 400)},
      {QRect(0, 0, 1366, 768), QRect(363, 184, 640, 400), QRect(823, 184, 180, 400)},
      {QRect(0, 0, 1280, 800), QRect(320, 200, 640, 400), QRect(780, 200, 180, 400)},
  };
  for (const Case& c : cases) {
    const QRect placed = PlaceBeside(c.screen, c.main, kChart, c.controls);
    SCOPED_TRACE(placed.x());
    EXPECT_TRUE(c.screen.contains(placed));
    EXPECT_FALSE(placed.intersects(c.controls));
  }
}

TEST(WindowPlacement, AWindowLargerThanTheScreenStartsAtItsCorner) {
  const QRect placed =
      PlaceBeside(QRect(0, 0, 600, 300), QRect(0, 0, 600, 300), kChart, QRect(420, 0, 180, 300));
  EXPECT_EQ(placed.topLeft(), QPoint(0, 0));
}

}  // namespace
}  // namespace kestrava
