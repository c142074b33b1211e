#include "ui/window_flow.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <QSignalSpy>
#include <QTest>
#include <array>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>

#include "horizon/main_view.h"
#include "ui/main_menu.h"
#include "ui/main_window_support.h"
#include "ui/surface_widget.h"

namespace kestrava {
namespace {

QAbstractButton* Button(QWidget* window, const char* name) {
  return FindControl<QAbstractButton>(window, name);
}
QLineEdit* Box(QWidget* window, const char* name) {
  return FindControl<QLineEdit>(window, name);
}

// Takes the main window's picture at the moment it is first shown.
class FirstShowWatcher : public QObject {
 public:
  // Installed on the application, the filter sees the events of every object, so the object name
  // must be tested before the cast to MainWindow. The seen flag keeps a later show from
  // overwriting the first picture, and returning false lets each event go on to its receiver.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && watched->objectName() == "Form1" && !seen) {
      seen = true;
      picture = static_cast<MainWindow*>(watched)->Picture().Picture().copy();
    }
    return false;
  }
  bool seen = false;
  QImage picture;
};

// The whole program on a temporary working directory at the fixed instant;
// its messages are collected instead of shown.
class WindowFlowTest : public ::testing::Test {
 protected:
  WindowFlowTest() { flow.Messages().SetQuiet(true); }

  // Waits until the window is exposed, so that later clicks and pictures meet a window that is
  // really on screen. A test that expects the start to fail calls flow.Start() itself.
  void Start() {
    ASSERT_TRUE(flow.Start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(flow.Main()));
  }
  MainWindow* Main() { return flow.Main(); }
  // The deep copy keeps the pixels of this moment, so a test can hold a picture across a redraw
  // and compare the two.
  QImage Picture() { return Main()->Picture().Picture().copy(); }
  // Zooms into the southern horizon, then opens the chart with a right press.
  void OpenChartFromTheView() {
    // The first press is sent only while ZoomMode is 0; a view already zoomed in by an earlier
    // opening gets the right press alone.
    if (Main()->View().View.ZoomMode == 0) PressSurface(Main()->Picture(), 600, 900);
    PressSurface(Main()->Picture(), 600, 300, Qt::RightButton);
  }
  // "+" until the chart reads the faint file too.
  void ZoomChartBelowTenDegrees() {
    while (flow.Chart()->View().FieldHeight >= 10) Button(flow.Chart(), "Command4")->click();
  }
  static void RunDeferredDeletes() {
    // Qt holds deleteLater() requests until control returns to the event loop, which a test body
    // never does by itself. Naming the event type with a null receiver carries them out for all
    // objects now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  ShippedWorkDir dir;
  WindowFlow flow{dir.Path(), FixedClock()};
};

TEST_F(WindowFlowTest, MainWindowShowsItsFirstPictureAndNoOtherWindowIsOpen) {
  FirstShowWatcher watcher;
  // The first show happens inside Start(), so the filter has to be in place before it.
  qApp->installEventFilter(&watcher);
  Start();
  qApp->removeEventFilter(&watcher);
  ASSERT_TRUE(watcher.seen);
  EXPECT_TRUE(ShowsSky(watcher.picture));
  EXPECT_TRUE(Main()->isVisible());
  EXPECT_EQ(flow.Dialog(), nullptr);
  EXPECT_EQ(flow.Chart(), nullptr);
  EXPECT_TRUE(flow.Messages().Shown().empty());
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(WindowFlowTest, MissingSettingsFileEndsBeforeAnyWindowShows) {
  std::filesystem::remove(dir.Path() / "KESTRAV.INI");
  EXPECT_FALSE(flow.Start());
  EXPECT_EQ(flow.Main(), nullptr);
  ASSERT_EQ(flow.Messages().Shown().size(), 1u);
  EXPECT_NE(flow.Messages().Shown()[0].find("KESTRAV.INI"), std::string::npos);
  // A null Main() would not rule out some other window left on screen, so every top-level widget
  // is checked.
  for (const QWidget* window : QApplication::topLevelWidgets()) {
    EXPECT_FALSE(window->isVisible()) << window->objectName().toStdString();
  }
}

TEST_F(WindowFlowTest, VariousSettingTwiceBringsTheSameDialogWithItsTypedText) {
  Start();
  Box(Main(), "Text3")->setText("typed.mrk");
  QTest::mouseClick(Button(Main(), "Command4"), Qt::LeftButton);
  SettingsDialog* dialog = flow.Dialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(flow.State().Display.MarkFileName, "typed.mrk");

  Box(dialog, "Text2")->setText("99");
  QTest::mouseClick(Button(Main(), "Command4"), Qt::LeftButton);
  EXPECT_EQ(flow.Dialog(), dialog);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(Box(dialog, "Text2")->text(), "99");
}

TEST_F(WindowFlowTest, ConfirmedDialogFillsTheMarkFileBoxAndRedrawsNothing) {
  Start();
  const QImage first = Picture();
  QTest::mouseClick(Button(Main(), "Command4"), Qt::LeftButton);
  SettingsDialog* dialog = flow.Dialog();
  ASSERT_NE(dialog, nullptr);
  const std::string chosen = (dir.Path() / "markfile.mrk").string();
  Box(dialog, "Text1")->setText(QString::fromStdString(chosen));
  Box(dialog, "Text2")->setText("10");
  QTest::mouseClick(Button(dialog, "Command3"), Qt::LeftButton);  // "Change"
  RunDeferredDeletes();

  EXPECT_EQ(flow.Dialog(), nullptr);
  EXPECT_EQ(Box(Main(), "Text3")->text().toStdString(), chosen);
  EXPECT_DOUBLE_EQ(flow.State().Place.Longitude, 10);
  EXPECT_EQ(Picture(), first);
  // The new place shows at the next redraw.
  QTest::mouseClick(Button(Main(), "Command1"), Qt::LeftButton);
  EXPECT_NE(Picture(), first);
}

// A new zone saved in the dialog shows the displayed instant on its clock at
// once, the same sky: 01:30 on the classic clock is 16:30 UT, 11:30 in New York.
TEST_F(WindowFlowTest, ASavedZoneShowsTheSameInstantOnItsClockAtOnce) {
  Start();
  const double mjd = Main()->View().Sky.At.Mjd;
  QTest::mouseClick(Button(Main(), "Command4"), Qt::LeftButton);
  SettingsDialog* dialog = flow.Dialog();
  ASSERT_NE(dialog, nullptr);
  Box(dialog, "PlaceBox")->setText("New York");
  Box(dialog, "ZoneBox")->setText("America/New_York");
  QTest::mouseClick(Button(dialog, "Command3"), Qt::LeftButton);  // "Change"
  RunDeferredDeletes();

  EXPECT_EQ(Box(Main(), "Text1")->text(), "2024-01-15");
  EXPECT_EQ(Box(Main(), "Text2")->text(), "11:30:00");
  EXPECT_EQ(FindControl<QLabel>(Main(), "ZoneName")->text(), "EST (UTC-5)");
  EXPECT_EQ(FindControl<QLabel>(Main(), "PlaceName")->text(), "New York");
  // The tolerance of 1e-9 day is about 0.09 ms, so only the clock reading may change, not the
  // instant: 16:30 UT less 5 hours gives the 11:30 above.
  EXPECT_NEAR(Main()->View().Sky.At.Mjd, mjd, 1e-9);
  EXPECT_NE(ReadBytes(dir.Path() / "kestrava.conf").find("zone = America/New_York"),
            std::string::npos);
}

// kestrava.conf is read once for the run: its faults show once at the start,
// and neither night mode, nor a chart, nor the settings dialog, nor the
// telescope window shows them again; a toggle keeps the user's own text.
TEST_F(WindowFlowTest, KestravaConfFaultsShowOnceAtTheStartAndNotAtANightModeToggle) {
  const std::filesystem::path conf = dir.Path() / "kestrava.conf";
  dir.Write("kestrava.conf", "zone = UTC+09:00\nelevation = 1e308\n");
  Start();
  const std::vector<std::string>& shown = flow.Messages().Shown();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_NE(shown[0].find("1e308"), std::string::npos) << shown[0];

  QAction* night = Main()->Menu().nightMode;
  night->trigger();
  EXPECT_NE(ReadBytes(conf).find("night_mode = yes"), std::string::npos) << ReadBytes(conf);
  night->trigger();
  EXPECT_NE(ReadBytes(conf).find("night_mode = no"), std::string::npos) << ReadBytes(conf);
  OpenChartFromTheView();
  ASSERT_NE(flow.Chart(), nullptr);
  flow.OpenSettings();
  ASSERT_NE(flow.Dialog(), nullptr);
  flow.OpenTelescope();
  ASSERT_NE(flow.TelescopeWin(), nullptr);
  EXPECT_EQ(shown.size(), 1u) << shown.back();
  EXPECT_NE(ReadBytes(conf).find("elevation = 1e308"), std::string::npos) << ReadBytes(conf);
}

// The names on the horizon view: every group on in the default style, each
// menu entry switching its own at once, none under the classic colours and
// all back when they are left.
TEST_F(WindowFlowTest, NameGroupsFollowTheirMenuEntriesAndTheClassicColours) {
  Start();
  const MainMenu& menu = Main()->Menu();
  const std::array<QAction*, 4> entries{menu.starNames, menu.constellationNames, menu.deepSkyNames,
                                        menu.milkyWay};
  const SkyNameChoices& names = Main()->View().State().Display.Names;
  for (QAction* entry : entries) EXPECT_TRUE(entry->isChecked()) << entry->text().toStdString();
  EXPECT_EQ(names, SkyNamesOfStyle(false));

  const QImage named = Main()->Picture().Picture();
  menu.starNames->trigger();
  EXPECT_FALSE(names.StarNames);
  EXPECT_TRUE(names.ConstellationNames);
  EXPECT_NE(Main()->Picture().Picture(), named);
  EXPECT_NE(ReadBytes(dir.Path() / "kestrava.conf").find("star_names = no"), std::string::npos)
      << "kept for the next start";
  menu.starNames->trigger();
  EXPECT_EQ(Main()->Picture().Picture(), named);

  menu.classicColours->trigger();
  EXPECT_EQ(names, SkyNamesOfStyle(true));
  for (QAction* entry : entries) EXPECT_FALSE(entry->isChecked()) << entry->text().toStdString();
  menu.classicColours->trigger();
  EXPECT_EQ(names, SkyNamesOfStyle(false));
  for (QAction* entry : entries) EXPECT_TRUE(entry->isChecked()) << entry->text().toStdString();
}

TEST_F(WindowFlowTest, SecondChartOpeningReplacesTheFirst) {
  Start();
  OpenChartFromTheView();
  // QPointer turns null when its object is deleted, which makes the check after the second opening
  // possible; a plain pointer would dangle there.
  QPointer<ChartWindow> first = flow.Chart();
  ASSERT_FALSE(first.isNull());
  EXPECT_TRUE(first->isVisible());
  Button(first, "Check4")->click();  // "ccd frame", cleared at every opening

  OpenChartFromTheView();
  RunDeferredDeletes();
  EXPECT_TRUE(first.isNull());
  ASSERT_NE(flow.Chart(), nullptr);
  EXPECT_TRUE(flow.Chart()->isVisible());
  EXPECT_FALSE(Button(flow.Chart(), "Check4")->isChecked());
}

// The chart's sky indexes are built at the first opening that needs them and
// kept for the next; the optics of kestrava.conf frame the chart.
TEST_F(WindowFlowTest, ChartOpeningsShareTheSkyIndexesAndTakeTheOptics) {
  {
    std::ofstream conf(dir.Path() / "kestrava.conf");
    conf << "telescope_focal_mm = 530\nsensor_width_mm = 17.3\nsensor_height_mm = 13\n";
  }
  Start();
  OpenChartFromTheView();
  ASSERT_NE(flow.Chart(), nullptr);
  EXPECT_EQ(flow.Chart()->View().Optics.Scope.FocalLengthMm, 530);
  ZoomChartBelowTenDegrees();
  // One index: the true chart's stars are all in STAR4.BIN.
  const int builds = flow.StarIndexes().Builds();
  EXPECT_EQ(builds, 1);
  OpenChartFromTheView();
  RunDeferredDeletes();
  ZoomChartBelowTenDegrees();
  EXPECT_GT(flow.Chart()->View().PlottedStarCount(), 0);
  EXPECT_EQ(flow.StarIndexes().Builds(), builds);
}

TEST_F(WindowFlowTest, SwitchesTakeEffectInTheOtherWindowAtItsNextOpening) {
  Start();
  QTest::mouseClick(Button(Main(), "Check2"), Qt::LeftButton);  // "Nebula"
  OpenChartFromTheView();
  ASSERT_NE(flow.Chart(), nullptr);
  EXPECT_TRUE(Button(flow.Chart(), "Check2")->isChecked());

  // The mark file switch is Check3 on the chart but Check4 on the main window. The main window,
  // already open, must not follow the click; the next chart must.
  QTest::mouseClick(Button(flow.Chart(), "Check3"), Qt::LeftButton);  // the chart's "Mark file"
  EXPECT_FALSE(Button(Main(), "Check4")->isChecked());
  OpenChartFromTheView();
  ASSERT_NE(flow.Chart(), nullptr);
  EXPECT_TRUE(Button(flow.Chart(), "Check3")->isChecked());
}

// "hh mm ss +dd mm Name", as a mark file holds a point.
std::string MarkLine(double raDeg, double decDeg, const std::string& name) {
  // Fifteen degrees make an hour, so 82.5 becomes 5.5 h, 19800 s and "05 30 00". Fractions of a
  // second, and of an arcminute below, are cut off. The declination's sign is written apart from
  // its digits, so -0.5 gives "-00 30" and keeps its minus.
  const int seconds = static_cast<int>(raDeg / 15 * 3600);
  const int arcMinutes = static_cast<int>(std::fabs(decDeg) * 60);
  char line[64];
  std::snprintf(line, sizeof line, "%02d %02d %02d %c%02d %02d %s\n", seconds / 3600,
                seconds / 60 % 60, seconds % 60, decDeg < 0 ? '-' : '+', arcMinutes / 60,
                arcMinutes % 60, name.c_str());
  return line;
}

TEST_F(WindowFlowTest, TheChartShowsTheMarkFileOfTheMainViewsLastRedraw) {
  Start();
  OpenChartFromTheView();
  QPointer<ChartWindow> chart = flow.Chart();
  ASSERT_FALSE(chart.isNull());
  const double ra = chart->View().Given.Ra;
  const double dec = chart->View().Given.Dec;
  dir.Write("centre.mrk", MarkLine(ra, dec, "Centre"));
  dir.Write("elsewhere.mrk", MarkLine(ra, -dec - 60, "Far"));
  auto chartPicture = [&] {
    QTest::mouseClick(Button(chart, "Command2"), Qt::LeftButton);  // "Display"
    return FindControl<SurfaceWidget>(chart, "Picture1")->Picture().copy();
  };
  auto showInMain = [&](const char* file) {
    Box(Main(), "Text3")->setText(file);
    QTest::mouseClick(Button(Main(), "Command1"), Qt::LeftButton);  // "Display"
  };
  showInMain("elsewhere.mrk");
  const QImage unmarked = chartPicture();
  QTest::mouseClick(Button(chart, "Check3"), Qt::LeftButton);  // the chart's "Mark file"

  showInMain("centre.mrk");
  const QImage marked = chartPicture();
  EXPECT_TRUE(marked != unmarked);
  showInMain("elsewhere.mrk");
  EXPECT_TRUE(chartPicture() == unmarked);
  showInMain("centre.mrk");
  EXPECT_TRUE(chartPicture() == marked);
}

TEST_F(WindowFlowTest, ClosingTheMainWindowClosesTheOthersAndEndsTheProgram) {
  Start();
  QTest::mouseClick(Button(Main(), "Command4"), Qt::LeftButton);
  OpenChartFromTheView();
  ASSERT_NE(flow.Dialog(), nullptr);
  ASSERT_NE(flow.Chart(), nullptr);
  // The spy must be connected before the close, or it would miss the signal; the count must be one
  // although three windows close.
  QSignalSpy ended(&flow, &WindowFlow::Ended);

  Main()->close();
  RunDeferredDeletes();
  EXPECT_EQ(flow.Dialog(), nullptr);
  EXPECT_EQ(flow.Chart(), nullptr);
  EXPECT_EQ(ended.count(), 1);
}

// An element file dropped on the main window is imported into the user's
// folder, told in one message, and found by the search at once.
TEST_F(WindowFlowTest, AnElementFileDroppedOnTheWindowIsImported) {
  Start();
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(
      std::string(KESTRAVA_TESTS_DIR) + "/data/minor_bodies/CometEls.txt"))});
  QDragEnterEvent enter(QPoint(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Main(), &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(100, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Main(), &drop);
  ASSERT_EQ(flow.Messages().Shown().size(), 1u);
  EXPECT_EQ(flow.Messages().Shown()[0],
            "4 objects imported from CometEls.txt (4 new, 0 replaced); 4 kept.");
  EXPECT_TRUE(std::filesystem::exists(dir.Path() / "elements.txt"));
  QAction* import = Main()->findChild<QAction*>("ImportElementsAction");
  ASSERT_NE(import, nullptr);
  EXPECT_EQ(Main()->Menu().file->actions().value(0), import);
}

}  // namespace
}  // namespace kestrava
