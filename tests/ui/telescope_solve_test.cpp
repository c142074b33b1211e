// A picture solved from the telescope window: the result shown there, the
// solved frame drawn on the chart, the window's events going on meanwhile.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "common/palette.h"
#include "solving/child_process.h"
#include "solving/index_scales.h"
#include "solving/star_field_picture.h"
#include "ui/main_window_support.h"
#include "ui/window_flow.h"

namespace kestrava {
namespace {

// Pixels near the colour: the turned frame's sides are smoothed.
int PixelsOf(const QImage& picture, int paletteIndex) {
  const Rgb rgb = PaletteColour(paletteIndex);
  int count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      count += std::abs(c.red() - rgb.red) + std::abs(c.green() - rgb.green) +
                   std::abs(c.blue() - rgb.blue) <
               60;
    }
  }
  return count;
}

TEST(TelescopeSolve, APictureSolvedInTheWindowIsDrawnOnTheChart) {
  const char* path = std::getenv("PATH");
  if (!FindProgram("solve-field", path != nullptr ? path : "/usr/bin:/bin")) {
    GTEST_SKIP() << "solve-field is not installed (Debian package astrometry.net)";
  }
  if (InstalledIndexScales("/usr/share/astrometry").empty()) {
    GTEST_SKIP() << "no index files (Debian package astrometry-data-tycho2-10-19)";
  }
  const ShippedWorkDir dir;
  const TempDir pictures;
  const FieldView view{{300, 35}, 30, 8.5};
  WriteStarFieldFits(pictures.Path() / "cygnus.fits", view,
                     ChartStarsInView(KESTRAVA_DATA_DIR, view));
  WindowFlow flow(dir.Path(), [] {
    return std::chrono::sys_days{std::chrono::year{2026} / 12 / 20} + std::chrono::hours{12};
  });
  flow.Messages().SetQuiet(true);
  ASSERT_TRUE(flow.Start());
  flow.OpenChart({300, 35});
  ASSERT_TRUE(QTest::qWaitForWindowExposed(flow.Chart()));
  const int before = PixelsOf(flow.Chart()->Picture().Picture(), kLightCyan);
  flow.OpenTelescope();
  TelescopeWindow* window = flow.TelescopeWin();
  ASSERT_NE(window, nullptr);

  // Without a mount nor a camera the whole sky is searched, at any scale.
  int ticks = 0;
  QTimer ticker;
  QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
  ticker.start(20);
  window->SolvePicture(QString::fromStdString((pictures.Path() / "cygnus.fits").string()));
  auto* solved = window->findChild<QLabel*>("TelescopeSolved");
  ASSERT_NE(solved, nullptr);
  EXPECT_TRUE(solved->text().startsWith("solving cygnus.fits")) << solved->text().toStdString();
  ASSERT_TRUE(QTest::qWaitFor([&] { return flow.State().Solved.has_value(); }, 60000))
      << solved->text().toStdString();
  // The window's timer went on while solve-field worked.
  EXPECT_GT(ticks, 5);
  const SolvedFrame& frame = *flow.State().Solved;
  EXPECT_NEAR(frame.Centre.Ra, 300, 30.0 / 3600 / std::cos(35 * kPi / 180));
  EXPECT_NEAR(frame.Centre.Dec, 35, 30.0 / 3600);
  EXPECT_NEAR(frame.PositionAngleDeg, 30, 0.5);
  EXPECT_NEAR(frame.Size.WidthDeg, 3.02, 0.02);
  EXPECT_TRUE(solved->text().contains("PA 30.0")) << solved->text().toStdString();
  EXPECT_TRUE(window->findChild<QAbstractButton*>("TelescopeSyncSolved")->isEnabled());
  // The 3 deg frame on the 40 deg chart: some 50 by 40 pixels, its sides smoothed.
  EXPECT_GT(PixelsOf(flow.Chart()->Picture().Picture(), kLightCyan), before + 20) << before;
}

}  // namespace
}  // namespace kestrava
