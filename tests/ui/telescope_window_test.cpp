// The telescope driven from the windows against indiserver's simulators:
// each test starts its own server and stops it, with its drivers, even when
// it fails.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "catalog/conf_settings.h"
#include "chart/chart_pointing.h"
#include "common/palette.h"
#include "devices/indi_server.h"
#include "horizon/main_view.h"
#include "ui/main_window_support.h"
#include "ui/window_flow.h"

namespace kestrava {
namespace {

// The mount is pointed for this instant: the place sent and the place
// reported go through the frame of the same one. At 21 h in Tokyo Orion,
// where the tests slew, stands in the east of the shipped place (35° N,
// 140° E), and a target below the horizon is asked about.
std::chrono::system_clock::time_point MountClock() {
  return std::chrono::sys_days{std::chrono::year{2026} / 12 / 20} + std::chrono::hours{12};
}

// The simulator tracks the real sky: at some hours of the day the short move
// of the test crosses the meridian and the mount turns over, a slew of half a
// minute or more.
constexpr int kLongestSlewMs = 120000;

// Pixels of the reticle's colours in a picture, at rest and while slewing.
int ReticlePixels(const QImage& picture) {
  const auto colour = [](int index) {
    const Rgb rgb = PaletteColour(index);
    return QColor(rgb.red, rgb.green, rgb.blue);
  };
  const QColor still = colour(kLightRed), slewing = colour(kLightGreen);
  int count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QColor c = picture.pixelColor(x, y);
      if (c == still || c == slewing) ++count;
    }
  }
  return count;
}

// The telescope's menu that a press has just popped up.
QMenu* OpenMenu() {
  for (QWidget* widget : QApplication::topLevelWidgets()) {
    if (widget->objectName() == "TelescopeMenu" && widget->isVisible()) {
      return static_cast<QMenu*>(widget);
    }
  }
  return nullptr;
}

class TelescopeWindowTest : public ::testing::Test {
 protected:
  TelescopeWindowTest() { flow.Messages().SetQuiet(true); }

  void Start() {
    ASSERT_TRUE(flow.Start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(flow.Main()));
  }

  // Opens the telescope window and connects it to a port of the loopback.
  void ConnectTo(int port) {
    flow.OpenTelescope();
    TelescopeWindow* window = flow.TelescopeWin();
    ASSERT_NE(window, nullptr);
    FindControl<QLineEdit>(window, "TelescopeHost")->setText("127.0.0.1");
    FindControl<QSpinBox>(window, "TelescopePort")->setValue(port);
    FindControl<QAbstractButton>(window, "TelescopeConnect")->click();
  }

  // The chart opened on a centre of the sky, 40 degrees high.
  ChartWindow* OpenChartAt(double ra, double dec) {
    flow.OpenChart({ra, dec});
    EXPECT_TRUE(QTest::qWaitForWindowExposed(flow.Chart()));
    return flow.Chart();
  }

  // Right-presses the chart at (x, y) units and picks an entry of the menu
  // that comes up; returns where the press pointed the telescope.
  J2000Place PickOnChart(double x, double y, const char* entry) {
    ChartWindow* chart = flow.Chart();
    QSignalSpy presses(&chart->Picture(), &SurfaceWidget::Pressed);
    PressSurface(chart->Picture(), x, y, Qt::RightButton);
    EXPECT_EQ(presses.count(), 1);
    QMenu* menu = OpenMenu();
    EXPECT_NE(menu, nullptr);
    if (presses.count() != 1 || menu == nullptr) return {};
    auto* action = menu->findChild<QAction*>(QString::fromLatin1(entry));
    EXPECT_NE(action, nullptr) << entry;
    EXPECT_TRUE(action != nullptr && action->isEnabled()) << entry;
    if (action != nullptr) action->trigger();
    menu->close();
    // The chart shows the true sky's places of date; the mount is sent the
    // J2000 place under the press.
    return chart->View()
        .TargetAt(presses.at(0).at(2).toDouble(), presses.at(0).at(3).toDouble())
        .Place;
  }

  const MountState& Mount() { return flow.Telescope().Snapshot().Mount; }
  double ArcsecFrom(J2000Place place) { return SeparationDeg(Mount().J2000, place) * 3600; }

  ShippedWorkDir dir;
  WindowFlow flow{dir.Path(), MountClock};
};

TEST_F(TelescopeWindowTest, SlewHereFromTheChartMovesTheMountAndItsReticleThenEscAborts) {
  testing::IndiServer server({"indi_simulator_telescope", "indi_simulator_ccd"});
  ASSERT_TRUE(server.Ready()) << server.Log();
  Start();
  const int mainBefore = ReticlePixels(flow.Main()->Picture().Picture());
  ConnectTo(server.Port());
  ASSERT_TRUE(QTest::qWaitFor([&] { return flow.Telescope().Ready(); }, 10000)) << server.Log();
  ChartWindow* chart = OpenChartAt(83.8, 5);
  // A 40 degree chart: 137.5 units a degree.
  const J2000Place synced = PickOnChart(3500 + 3 * 137.5, 2750, "SyncHere");
  ASSERT_TRUE(QTest::qWaitFor([&] { return ArcsecFrom(synced) < 5; }, 10000));
  ASSERT_TRUE(QTest::qWaitFor([&] { return flow.State().Mount.has_value(); }, 5000));
  const int before = ReticlePixels(chart->Picture().Picture());
  EXPECT_GT(before, 0) << "the reticle at the synced place";

  const J2000Place target = PickOnChart(3500, 2750 - 2 * 137.5, "SlewHere");
  ASSERT_TRUE(QTest::qWaitFor([&] { return Mount().Slewing; }, 5000));
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return !Mount().Slewing && ArcsecFrom(target) < 5; }, kLongestSlewMs))
      << ArcsecFrom(target);
  EXPECT_TRUE(Mount().Tracking) << "tracking is turned on before a slew";
  // The reticle is drawn at the mount's place on the chart: it moved there.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        return flow.State().Mount && SeparationDeg(flow.State().Mount->Place, target) * 3600 < 5;
      },
      5000));
  const QImage picture = chart->Picture().Picture();
  const QPoint at(static_cast<int>(3500.0 * picture.width() / 7000),
                  static_cast<int>((2750 - 2 * 137.5) * picture.height() / 5500));
  EXPECT_GT(ReticlePixels(picture.copy(at.x() - 25, at.y() - 25, 50, 50)), 20);
  // The camera's frame comes from the simulator's sensor and focal length.
  ASSERT_TRUE(flow.State().Mount->CameraFrame.has_value());
  EXPECT_GT(flow.State().Mount->CameraFrame->WidthDeg, 0);
  EXPECT_NE(FindControl<QLabel>(flow.TelescopeWin(), "TelescopeJ2000")->text(), "-");
  // The main view draws it too: Orion stands in the west at its instant.
  EXPECT_GT(ReticlePixels(flow.Main()->Picture().Picture()), mainBefore + 20);

  // A long slew, stopped by Esc on the chart.
  flow.Telescope().SlewTo({target.Ra + 40, target.Dec});
  ASSERT_TRUE(QTest::qWaitFor([&] { return Mount().Slewing; }, 5000));
  chart->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(chart));
  QTest::keyClick(chart, Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !Mount().Slewing; }, 5000));
  EXPECT_GT(ArcsecFrom({target.Ra + 40, target.Dec}), 3600);
  EXPECT_TRUE(flow.Messages().Shown().empty()) << flow.Messages().Shown().front();
  EXPECT_TRUE(server.Stop());
}

// The camera's picture is saved in the pictures folder and solved: the chart
// shows where the camera points.
TEST_F(TelescopeWindowTest, CaptureAndSolveSavesThePictureAndShowsWhereTheCameraPoints) {
  testing::IndiServer server({"indi_simulator_telescope", "indi_simulator_ccd"},
                             KESTRAVA_STAR_SOURCE_DIR);
  ASSERT_TRUE(server.Ready()) << server.Log();
  const TempDir pictures;
  setenv("XDG_PICTURES_DIR", pictures.Path().c_str(), 1);
  Start();
  ConnectTo(server.Port());
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return flow.Telescope().Ready() && flow.Telescope().Snapshot().Camera.Connected; },
      10000))
      << server.Log();
  // A 400 mm lens; ten seconds of starlight drawn in half a second.
  const std::string port = std::to_string(server.Port());
  for (const char* setting : {"CCD Simulator.SCOPE_INFO.FOCAL_LENGTH;APERTURE=400;80",
                              "CCD Simulator.SIMULATOR_SETTINGS.SIM_TIME_FACTOR=0.05"}) {
    const std::string command = "indi_setprop -p " + port + " '" + setting + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << setting;
  }
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return flow.Telescope().Snapshot().Camera.FocalLengthMm == 400; }, 5000));
  // M 13, J2000 (SIMBAD).
  const J2000Place m13 =
      J2000Place::FromHours(16 + 41 / 60.0 + 41.24 / 3600, 36 + 27 / 60.0 + 35.5 / 3600);
  flow.Telescope().SyncTo(m13);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ArcsecFrom(m13) < 5; }, 10000));
  TelescopeWindow* window = flow.TelescopeWin();
  FindControl<QDoubleSpinBox>(window, "TelescopeExposure")->setValue(10);
  FindControl<QSpinBox>(window, "TelescopeBinning")->setValue(2);
  FindControl<QAbstractButton>(window, "TelescopeCapture")->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return flow.State().Solved.has_value(); }, 60000))
      << FindControl<QLabel>(window, "TelescopeSolved")->text().toStdString();
  unsetenv("XDG_PICTURES_DIR");
  EXPECT_LT(SeparationDeg(flow.State().Solved->Centre, m13) * 3600, 60);
  int saved = 0;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(pictures.Path(), error)) {
    saved += entry.path().extension() == ".fits";
  }
  EXPECT_EQ(saved, 1);
  EXPECT_TRUE(server.Stop());
}

TEST_F(TelescopeWindowTest, ShiftRightOnTheViewOffersTheTelescopeAndItsWindowKeepsTheServer) {
  Start();
  PressSurface(flow.Main()->Picture(), 600, 500, Qt::RightButton, Qt::ShiftModifier);
  QMenu* menu = OpenMenu();
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(flow.Main()->View().View.ZoomMode, 0) << "the press did not zoom";
  EXPECT_FALSE(menu->findChild<QAction*>("SlewHere")->isEnabled()) << "no mount yet";
  menu->findChild<QAction*>("OpenTelescope")->trigger();
  menu->close();
  ASSERT_NE(flow.TelescopeWin(), nullptr);
  EXPECT_EQ(FindControl<QSpinBox>(flow.TelescopeWin(), "TelescopePort")->value(), 7624);

  const int port = testing::FreePort();
  ConnectTo(port);
  CollectedMessages unused;
  const ConfSettings conf = ReadConfFile(dir.Path() / kConfFileName, unused);
  EXPECT_EQ(conf.Telescope.Host, "127.0.0.1");
  EXPECT_EQ(conf.Telescope.Port, port);
}

TEST_F(TelescopeWindowTest, AServerKilledOrNotThereIsAMessageAndTheProgramGoesOn) {
  Start();
  ConnectTo(testing::FreePort());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !flow.Messages().Shown().empty(); }, 5000));
  EXPECT_TRUE(flow.Messages().Shown()[0].starts_with("No INDI server answers"))
      << flow.Messages().Shown()[0];
  flow.Messages().ClearShown();

  testing::IndiServer server({"indi_simulator_telescope"});
  ASSERT_TRUE(server.Ready()) << server.Log();
  ConnectTo(server.Port());
  ASSERT_TRUE(QTest::qWaitFor([&] { return flow.Telescope().Ready(); }, 10000)) << server.Log();
  ASSERT_TRUE(QTest::qWaitFor([&] { return flow.State().Mount.has_value(); }, 5000));
  flow.Telescope().SlewTo({Mount().J2000.Ra + 30, Mount().J2000.Dec});
  ASSERT_TRUE(QTest::qWaitFor([&] { return Mount().Slewing; }, 5000));
  server.Kill();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !flow.Messages().Shown().empty(); }, 5000));
  EXPECT_NE(flow.Messages().Shown()[0].find("INDI server"), std::string::npos)
      << flow.Messages().Shown()[0];
  // The reticle goes with the link; the windows go on drawing.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !flow.State().Mount.has_value(); }, 5000));
  EXPECT_EQ(FindControl<QLabel>(flow.TelescopeWin(), "TelescopeLink")->text(),
            "lost: the server went away");
  FindControl<QAbstractButton>(flow.Main(), "Command1")->click();
  EXPECT_TRUE(ShowsSky(flow.Main()->Picture().Picture()));
  EXPECT_TRUE(server.Stop()) << "no process of the server is left";
}

TEST_F(TelescopeWindowTest, AStoppedServerShowsTheLinkAndItsNumbersAsStaleUntilItAnswers) {
  testing::IndiServer server({"indi_simulator_telescope"});
  ASSERT_TRUE(server.Ready()) << server.Log();
  Start();
  flow.Telescope().StaleAfter = std::chrono::seconds(1);
  ConnectTo(server.Port());
  ASSERT_TRUE(QTest::qWaitFor([&] { return flow.Telescope().Ready(); }, 10000)) << server.Log();
  const auto label = [&](const char* name) {
    return FindControl<QLabel>(flow.TelescopeWin(), name);
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return label("TelescopeJ2000")->text() != "-"; }, 5000));

  server.Pause();
  ASSERT_TRUE(QTest::qWaitFor([&] { return flow.Telescope().Snapshot().Stale; }, 5000));
  EXPECT_EQ(label("TelescopeLink")->text(), "stale: the server has not answered for over 1 s");
  for (const char* name : {"TelescopeJ2000", "TelescopeOfDate", "TelescopeState"}) {
    EXPECT_TRUE(label(name)->text().endsWith("(stale)")) << name;
    EXPECT_FALSE(label(name)->isEnabled()) << name;
  }
  server.Resume();
  ASSERT_TRUE(QTest::qWaitFor([&] { return label("TelescopeLink")->text() == "connected"; }, 5000));
  EXPECT_FALSE(label("TelescopeJ2000")->text().contains("stale"));
  EXPECT_TRUE(label("TelescopeJ2000")->isEnabled());
  EXPECT_TRUE(server.Stop());
}

TEST_F(TelescopeWindowTest, ATargetBelowTheHorizonIsSlewedToOnlyWhenTheUserSaysYes) {
  testing::IndiServer server({"indi_simulator_telescope"});
  ASSERT_TRUE(server.Ready()) << server.Log();
  Start();
  ConnectTo(server.Port());
  ASSERT_TRUE(QTest::qWaitFor([&] { return flow.Telescope().Ready(); }, 10000)) << server.Log();
  // At the mount's instant the sidereal time of the place is near 3h20m:
  // 15h20m on the equator is at its lowest, and the south pole never rises.
  struct Case {
    J2000Place Target;
    std::string Question;
  } cases[] = {
      {{230, 0}, "below the horizon at latitude 35.0\u00b0, longitude 140.0\u00b0. Slew anyway?"},
      {{180, -89}, "The target never rises at latitude 35.0\u00b0: at its highest it stays "},
  };
  for (const Case& c : cases) {
    flow.Messages().SetQuietAnswer(false);
    EXPECT_FALSE(flow.Telescope().SlewTo(c.Target));
    ASSERT_FALSE(flow.Messages().Asked().empty());
    EXPECT_NE(flow.Messages().Asked().back().find(c.Question), std::string::npos)
        << flow.Messages().Asked().back();
  }
  EXPECT_TRUE(flow.Messages().Asked()[0].starts_with("The target is now "))
      << flow.Messages().Asked()[0];
  EXPECT_FALSE(Mount().Slewing);
  flow.Messages().SetQuietAnswer(true);
  EXPECT_TRUE(flow.Telescope().SlewTo(cases[0].Target));
  EXPECT_TRUE(QTest::qWaitFor([&] { return Mount().Slewing; }, 5000));
  EXPECT_EQ(flow.Messages().Asked().size(), 3u);
  flow.Telescope().Abort();
  EXPECT_TRUE(server.Stop());
}

}  // namespace
}  // namespace kestrava
