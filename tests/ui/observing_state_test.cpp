// The one observing state of the program: a change made in one window shows
// in every open view at its next redraw, each view draws its own instant, the
// exported titles say what is drawn, and every command without --dir reads
// the settings the window saved.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "catalog/temp_dir.h"
#include "chart/frame_optics.h"
#include "horizon/main_view.h"
#include "render/title_blocks.h"
#include "ui/main_window_support.h"
#include "ui/window_flow.h"

namespace kestrava {
namespace {

namespace fs = std::filesystem;

QAbstractButton* Button(QWidget* window, const char* name) {
  return FindControl<QAbstractButton>(window, name);
}
QLineEdit* Box(QWidget* window, const char* name) {
  return FindControl<QLineEdit>(window, name);
}

bool HasLine(const TitleBlock& block, const std::string& line) {
  return std::find(block.lines.begin(), block.lines.end(), line) != block.lines.end();
}

std::string Lines(const TitleBlock& block) {
  std::string all = block.title;
  for (const std::string& line : block.lines) all += "\n" + line;
  return all;
}

// The program on a folder named as the window's own, $XDG_DATA_HOME/kestrava
// of a home that is the folder's parent, on the classic clock of a named place.
class ObservingStateTest : public ::testing::Test {
 protected:
  ObservingStateTest() {
    flow.Messages().SetQuiet(true);
    dir.Write("kestrava.conf", "zone = UTC+09:00\nplace = Kyoto\n");
  }

  void Start() {
    ASSERT_TRUE(flow.Start());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(flow.Main()));
  }
  // Zooms into the southern horizon, then opens the chart with a right press.
  ChartWindow* OpenChart() {
    PressSurface(flow.Main()->Picture(), 600, 900);
    PressSurface(flow.Main()->Picture(), 600, 300, Qt::RightButton);
    return flow.Chart();
  }
  void DisplayChart() { Button(flow.Chart(), "Command2")->click(); }
  void ShowInMain(const char* time) {
    Box(flow.Main(), "Text2")->setText(time);
    QTest::keyClick(Box(flow.Main(), "Text2"), Qt::Key_Return);
  }
  // Types the optics of the example, a 19.1 x 13 mm sensor on 400 mm turned
  // 30 degrees, into the open dialog and saves them.
  void SaveOptics() {
    flow.OpenSettings();
    QWidget* dialog = flow.Dialog();
    ASSERT_NE(dialog, nullptr);
    for (const auto& [box, text] : {std::pair{"Optics1", "400"}, std::pair{"Optics4", "30"},
                                    std::pair{"Optics5", "19.1"}, std::pair{"Optics6", "13"}}) {
      Box(dialog, box)->setText(text);
    }
    Button(dialog, "Optics16")->click();
  }
  TitleBlock ChartExportTitle() {
    return ChartTitleBlock(flow.Chart()->View(), *flow.State().Clock);
  }

  ShippedWorkDir dir{ShippedWorkDir::ClassicClock, "kestrava"};
  // The computer's clock, which a test moves.
  std::chrono::system_clock::time_point now = FixedInstant();
  WindowFlow flow{dir.Path(), [this] { return now; }};
};

// 2 atan(size / 2f): the angle a side of the sensor spans, degrees.
double FrameDeg(double sensorMm, double focalMm) {
  return 2 * std::atan(sensorMm / (2 * focalMm)) * 180 / std::acos(-1.0);
}

TEST_F(ObservingStateTest, OpticsSavedInTheDialogReachTheOpenChartAtItsNextRedraw) {
  Start();
  ChartWindow* chart = OpenChart();
  ASSERT_NE(chart, nullptr);
  Button(chart, "Check4")->click();  // "ccd frame"
  DisplayChart();
  const auto field = [chart] { return FindControl<QLabel>(chart, "Label3")->text().toStdString(); };
  EXPECT_EQ(field(), " 50.9 x 40deg");
  const auto type = [this](const char* box, const char* text) {
    Box(flow.Dialog(), box)->setText(text);
  };
  const auto click = [this](const char* button) { Button(flow.Dialog(), button)->click(); };
  const auto choose = [this](const char* set) {
    auto* sets = FindControl<QComboBox>(flow.Dialog(), "Optics17");
    const int row = sets->findText(set);
    sets->setCurrentIndex(row);
    emit sets->activated(row);
  };
  // Each way the dialog changes the optics in use, one after the other.
  const struct {
    const char* change;
    std::function<void()> make;
    const char* field;
    double focalMm;  // of the 19.1 x 13 mm sensor
  } changes[] = {
      {"saved", [this] { SaveOptics(); }, " 50.9 x 40deg PA 30", 400},
      {"saved as a set",
       [&] {
         type("Optics1", "800");
         type("Optics18", "Long");
         click("Optics19");
       },
       " 50.9 x 40deg PA 30", 800},
      {"saved as another set",
       [&] {
         type("Optics1", "400");
         type("Optics4", "0");
         type("Optics18", "Short");
         click("Optics19");
       },
       " 50.9 x 40deg", 400},
      {"a set chosen", [&] { choose("Long"); }, " 50.9 x 40deg PA 30", 800},
      {"the set in use changed",
       [&] {
         type("Optics1", "1600");
         click("Optics16");
       },
       " 50.9 x 40deg PA 30", 1600},
  };
  for (const auto& c : changes) {
    SCOPED_TRACE(c.change);
    const std::string before = field();
    const double widthBefore = ChartCameraField(chart->View().Optics).WidthDeg;
    c.make();
    // The open chart keeps its picture until it is drawn again...
    EXPECT_EQ(field(), before);
    EXPECT_EQ(ChartCameraField(chart->View().Optics).WidthDeg, widthBefore);
    DisplayChart();
    // ...and then frames with the optics in use, turned as they say.
    EXPECT_EQ(field(), c.field);
    const CameraField frame = ChartCameraField(chart->View().Optics);
    EXPECT_NEAR(frame.WidthDeg, FrameDeg(19.1, c.focalMm), 1e-9);
    EXPECT_NEAR(frame.HeightDeg, FrameDeg(13.0, c.focalMm), 1e-9);
  }
}

// The running clock moves the main view on every minute; the open chart
// follows once the fastest thing it draws, the Moon at up to 16 degrees a
// day, has moved by one of its pixels.
TEST_F(ObservingStateTest, AnOpenChartFollowsTheRunningClockOnceItsFieldHasMovedByAPixel) {
  Start();
  ChartWindow* chart = OpenChart();
  ASSERT_NE(chart, nullptr);
  const double opened = chart->View().Sky.At.Mjd;
  const double pixelArcsec = chart->View().FieldHeight * 3600 / chart->Picture().height();
  const int minutesPerPixel = static_cast<int>(std::ceil(pixelArcsec / (16.0 * 3600 / 1440)));
  ASSERT_GT(minutesPerPixel, 2) << "a field of " << chart->View().FieldHeight << " degrees";
  for (int minute = 1; minute < minutesPerPixel; ++minute) {
    now += std::chrono::minutes(1);
    flow.Main()->FollowClock();
    EXPECT_NEAR(flow.State().Instant.At.Mjd, opened + minute / 1440.0, 1e-9);
    EXPECT_EQ(chart->View().Sky.At.Mjd, opened) << minute << " minutes on";
  }
  now += std::chrono::minutes(1);
  flow.Main()->FollowClock();
  EXPECT_NEAR(chart->View().Sky.At.Mjd, opened + minutesPerPixel / 1440.0, 1e-9);
}

// The export and the print of either window take their title block from the
// picture: the frame drawn, the instant once on the user's clock with its
// zone, and the place with its name.
TEST_F(ObservingStateTest, TheExportedTitleStatesTheFrameDrawnOneInstantAndThePlace) {
  Start();
  ChartWindow* chart = OpenChart();
  ASSERT_NE(chart, nullptr);
  SaveOptics();
  Button(chart, "Check4")->click();
  DisplayChart();
  const TitleBlock block = ChartExportTitle();
  EXPECT_TRUE(HasLine(block, "Camera frame 2.74 \u00d7 1.86\u00b0, position angle 30.0\u00b0"))
      << Lines(block);
  // 2024-01-15 16:30 UT on the clock 9 hours ahead.
  EXPECT_TRUE(HasLine(block, "2024-01-16 01:30 UTC+9")) << Lines(block);
  EXPECT_EQ(Lines(block).find("16:30"), std::string::npos) << Lines(block);
  EXPECT_TRUE(HasLine(block, "Kyoto, 140.00\u00b0 E, 35.00\u00b0 N")) << Lines(block);

  const TitleBlock sky = SkyTitleBlock(flow.Main()->View().Sky, *flow.State().Clock);
  EXPECT_EQ(sky.title, "Kestrava \u2013 the sky over Kyoto");
  EXPECT_TRUE(HasLine(sky, "2024-01-16 01:30 UTC+9")) << Lines(sky);
  EXPECT_EQ(Lines(sky).find("16:30"), std::string::npos) << Lines(sky);
}

// The main view redraws at a later instant with its planets off: the chart's
// next redraw draws that instant, its stars of date in the main view's frame,
// and its export says so.
TEST_F(ObservingStateTest, WithThePlanetsOffTheChartAndItsExportShowTheChartsOwnInstant) {
  Start();
  ChartWindow* chart = OpenChart();
  ASSERT_NE(chart, nullptr);
  const double opened = chart->View().Sky.At.Mjd;
  Button(flow.Main(), "Check5")->click();  // "Planet" off
  ShowInMain("03:30:00");
  DisplayChart();
  const SkySnapshot& main = flow.Main()->View().Sky;
  ASSERT_EQ(main.Method, SkyMethod::True);
  EXPECT_NEAR(main.At.Mjd - opened, 2.0 / 24, 1e-9);
  EXPECT_EQ(chart->View().Sky.At.Mjd, main.At.Mjd);
  const J2000Place vega{279.2347, 38.7837};
  EXPECT_EQ(chart->View().PlottedFrame.Drawn(vega).Ra, main.Catalogue.Drawn(vega).Ra);
  EXPECT_TRUE(HasLine(ChartExportTitle(), "2024-01-16 03:30 UTC+9")) << Lines(ChartExportTitle());
}

// What one command printed, run in a directory of its own with the folder's
// parent as its home and a computer's zone of its own.
struct CommandRun {
  int status = -1;
  std::string out;
};

CommandRun RunCommand(const fs::path& home, const fs::path& where, const QStringList& args) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("HOME", QString::fromStdString(home.string()));
  environment.insert("XDG_DATA_HOME", QString::fromStdString(home.string()));
  environment.insert("TZ", "America/Sao_Paulo");
  process.setProcessEnvironment(environment);
  process.setWorkingDirectory(QString::fromStdString(where.string()));
  process.start(KESTRAVA_CLI, args);
  if (!process.waitForFinished(60000)) return {};
  return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
          process.readAllStandardOutput().toStdString()};
}

std::string PdfText(const fs::path& pdf) {
  QProcess process;
  process.start("pdftotext", {QString::fromStdString(pdf.string()), "-"});
  if (!process.waitForFinished(60000)) return {};
  return QString::fromUtf8(process.readAllStandardOutput()).toStdString();
}

// Berlin saved in the dialog: each command run without --dir from another
// directory, on a computer in another zone, reads Berlin, its name and its
// clock.
TEST_F(ObservingStateTest, EveryCommandWithoutDirReadsTheSettingsTheWindowSaved) {
  Start();
  flow.OpenSettings();
  QWidget* dialog = flow.Dialog();
  ASSERT_NE(dialog, nullptr);
  for (const auto& [box, text] :
       {std::pair{"Text2", "13.4"}, std::pair{"Text3", "52.52"}, std::pair{"PlaceBox", "Berlin"},
        std::pair{"ZoneBox", "Europe/Berlin"}}) {
    Box(dialog, box)->setText(text);
  }
  Button(dialog, "Command3")->click();  // "Change"
  ASSERT_TRUE(flow.Messages().Shown().empty()) << flow.Messages().Shown().front();
  const fs::path home = dir.Root();
  const TempDir elsewhere;
  const auto run = [&](const QStringList& args) {
    const CommandRun result = RunCommand(home, elsewhere.Path(), args);
    EXPECT_EQ(result.status, 0) << args.join(' ').toStdString();
    return result.out;
  };
  const QStringList at = {"--date", "2026-01-15", "--time", "12:00:00"};

  const std::string positions = run(QStringList{"positions"} + at);
  EXPECT_NE(positions.find("Place      Berlin, longitude 13.4000, latitude 52.5200"),
            std::string::npos)
      << positions;
  EXPECT_NE(positions.find("12:00:00 CET (UTC+1)"), std::string::npos) << positions;
  // The Sun rises over Berlin a little after 8 in the morning, CET.
  const std::string find = run(QStringList{"find", "Sun", "--json"} + at);
  EXPECT_NE(find.find("\"rise\":\"2026-01-15T08:"), std::string::npos) << find;
  EXPECT_NE(find.find("+01:00\""), std::string::npos) << find;
  const std::string tonight = run({"tonight", "--date", "2026-01-15"});
  EXPECT_EQ(tonight.rfind("From 2026-01-15 18:", 0), 0u) << tonight;
  run(QStringList{"plot", "altitude", "Vega", "-o", "plot.png"} + at);
  EXPECT_TRUE(fs::exists(elsewhere.Path() / "plot.png"));

  run(QStringList{"render", "sky", "--paper", "-o", "sky.pdf"} + at);
  const std::string sky = PdfText(elsewhere.Path() / "sky.pdf");
  EXPECT_NE(sky.find("the sky over Berlin"), std::string::npos) << sky;
  EXPECT_NE(sky.find("2026-01-15 12:00 CET (UTC+1)"), std::string::npos) << sky;
  run(QStringList{"render", "chart", "--ra", "05h35m", "--dec", "-5", "--paper", "-o",
                  "chart.pdf"} +
      at);
  const std::string chart = PdfText(elsewhere.Path() / "chart.pdf");
  EXPECT_NE(chart.find("Berlin, 13.40\u00b0 E, 52.52\u00b0 N"), std::string::npos) << chart;
}

}  // namespace
}  // namespace kestrava
