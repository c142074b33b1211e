// The main window's clock: the computer's zone (TZ) or kestrava.conf's, its
// daylight-saving changes through the boxes and the buttons, and the zone and
// place shown under the boxes.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "horizon/main_view.h"
#include "ui/main_window.h"
#include "ui/main_window_support.h"
#include "ui/zone_scope.h"

namespace kestrava {
namespace {

using namespace std::chrono;

// MJD 40587 is 1970 January 1, 0h UT.
double MjdOf(sys_seconds utc) {
  return 40587.0 + static_cast<double>(utc.time_since_epoch().count()) / 86400.0;
}

class MainWindowClockTest : public ::testing::Test {
 protected:
  // Started in Berlin's zone with no zone in kestrava.conf, so the computer's
  // zone is the clock; the computer's clock reads `now`, which a test moves.
  void Start() {
    window = std::make_unique<MainWindow>(store, messages, busy,
                                          MainWindowHooks{{}, {}, {}, {}, [this] { return now; }, {}});
    store.LoadConf(messages);
    ASSERT_TRUE(window->Start());
  }
  QLineEdit* Box(const char* name) { return FindControl<QLineEdit>(window.get(), name); }
  std::string Text(const char* name) { return Box(name)->text().toStdString(); }
  std::string Label(const char* name) {
    return FindControl<QLabel>(window.get(), name)->text().toStdString();
  }
  void Enter(const char* date, const char* time) {
    Box("Text1")->setText(date);
    Box("Text2")->setText(time);
    QTest::keyClick(Box("Text2"), Qt::Key_Return);
  }
  void Click(const char* button) {
    QTest::mouseClick(FindControl<QPushButton>(window.get(), button), Qt::LeftButton);
  }
  std::string Shown() { return Text("Text1") + " " + Text("Text2") + " " + Label("ZoneName"); }
  double DrawnMjd() { return window->View().Sky.At.Mjd; }

  ZoneScope berlin{"Europe/Berlin"};
  ShippedWorkDir dir{ShippedWorkDir::ZoneFree};
  ObservingStore store{dir.Path()};
  CollectedMessages messages;
  BusyPointer busy;
  system_clock::time_point now = FixedInstant();
  std::unique_ptr<MainWindow> window;
};

TEST_F(MainWindowClockTest, FirstStartShowsBerlinsClockOfNowAndReadsTypedTimesOnIt) {
  Start();  // 2024-01-15 16:30 UT
  EXPECT_EQ(Shown(), "2024-01-15 17:30:00 CET (UTC+1)");
  EXPECT_NEAR(DrawnMjd(), MjdOf(sys_days{2024y / January / 15} + 16h + 30min), 1e-9);
  // 22:00 typed on a winter evening draws the sky of 21:00 UT, and in summer of 20:00.
  Enter("2026-01-15", "22:00");
  EXPECT_EQ(Shown(), "2026-01-15 22:00:00 CET (UTC+1)");
  EXPECT_NEAR(DrawnMjd(), MjdOf(sys_days{2026y / January / 15} + 21h), 1e-9);
  Enter("2026-07-15", "22:00");
  EXPECT_EQ(Shown(), "2026-07-15 22:00:00 CEST (UTC+2)");
  EXPECT_NEAR(DrawnMjd(), MjdOf(sys_days{2026y / July / 15} + 20h), 1e-9);
  EXPECT_TRUE(messages.All().empty());
}

TEST_F(MainWindowClockTest, ASkippedTimeMovesOnWithAMessageAndTheBoxesShowTheRealTime) {
  Start();
  Enter("2026-03-29", "02:30");
  EXPECT_EQ(Shown(), "2026-03-29 03:30:00 CEST (UTC+2)");
  EXPECT_NEAR(DrawnMjd(), MjdOf(sys_days{2026y / March / 29} + 1h + 30min), 1e-9);
  ASSERT_EQ(messages.All().size(), 1u);
  EXPECT_NE(messages.All()[0].find("02:30:00 does not exist"), std::string::npos)
      << messages.All()[0];
  EXPECT_NE(messages.All()[0].find("forward 1 hour"), std::string::npos) << messages.All()[0];
  // Across the gap the half-hour buttons step real time: 01:00 UT is 03:00
  // summer time, half an hour before it 01:30 winter time.
  Click("Command3");
  EXPECT_EQ(Shown(), "2026-03-29 03:00:00 CEST (UTC+2)");
  Click("Command3");
  EXPECT_EQ(Shown(), "2026-03-29 01:30:00 CET (UTC+1)");
  Click("Command2");
  EXPECT_EQ(Shown(), "2026-03-29 03:00:00 CEST (UTC+2)");
  EXPECT_EQ(messages.All().size(), 1u);
}

TEST_F(MainWindowClockTest, ARepeatedTimeIsItsFirstPassAndTheButtonsWalkThroughBoth) {
  Start();
  Enter("2026-10-25", "02:30");
  EXPECT_EQ(Shown(), "2026-10-25 02:30:00 CEST (UTC+2)");
  EXPECT_NEAR(DrawnMjd(), MjdOf(sys_days{2026y / October / 25} + 30min), 1e-9);
  const struct {
    const char* button;
    const char* shown;
    minutes ut;  // after midnight UT
  } steps[] = {
      {"Command2", "2026-10-25 02:00:00 CET (UTC+1)", 60min},
      {"Command2", "2026-10-25 02:30:00 CET (UTC+1)", 90min},
      {"Command1", "2026-10-25 02:30:00 CET (UTC+1)", 90min},  // "Display" keeps the pass
      {"Command2", "2026-10-25 03:00:00 CET (UTC+1)", 120min},
      {"Command3", "2026-10-25 02:30:00 CET (UTC+1)", 90min},
      {"Command3", "2026-10-25 02:00:00 CET (UTC+1)", 60min},
      {"Command3", "2026-10-25 02:30:00 CEST (UTC+2)", 30min},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.shown);
    Click(step.button);
    EXPECT_EQ(Shown(), step.shown);
    EXPECT_NEAR(DrawnMjd(), MjdOf(sys_days{2026y / October / 25} + step.ut), 1e-9);
  }
  EXPECT_TRUE(messages.All().empty());
}

TEST_F(MainWindowClockTest, KestravaConfNamesTheZoneAndThePlaceShownUnderTheBoxes) {
  dir.Write("kestrava.conf", "place = São Paulo\nzone = America/Sao_Paulo\n");
  Start();
  EXPECT_EQ(Shown(), "2024-01-15 13:30:00 UTC-3");
  EXPECT_EQ(Label("PlaceName"), "São Paulo");
  // The classic clock as a setting gives the published instants of the time base.
  dir.Write("kestrava.conf", "zone = UTC+09:00\n");
  Start();
  EXPECT_EQ(Shown(), "2024-01-16 01:30:00 UTC+9");
  EXPECT_EQ(Label("PlaceName"), "");
  Enter("2026-01-15", "21:00");
  EXPECT_EQ(DrawnMjd(), 61055.5);
}

TEST_F(MainWindowClockTest, AZoneUnknownToTheTimeZoneDataFallsBackToTheComputersWithAMessage) {
  dir.Write("kestrava.conf", "zone = Mars/Olympus_Mons\n");
  Start();
  EXPECT_EQ(Shown(), "2024-01-15 17:30:00 CET (UTC+1)");
  ASSERT_EQ(messages.All().size(), 1u);
  EXPECT_NE(messages.All()[0].find("Mars/Olympus_Mons"), std::string::npos) << messages.All()[0];
}

TEST_F(MainWindowClockTest, AZoneNameOutsideTheZoneDatabaseIsNotTakenForUtc) {
  dir.Write("kestrava.conf", "zone = Berlin\n");
  Start();
  EXPECT_EQ(Shown(), "2024-01-15 17:30:00 CET (UTC+1)") << "the computer's zone";
  ASSERT_EQ(messages.All().size(), 1u);
  EXPECT_NE(messages.All()[0].find("\"Berlin\" is neither a time zone"), std::string::npos)
      << messages.All()[0];
  EXPECT_NE(messages.All()[0].find("(did you mean Europe/Berlin?)"), std::string::npos)
      << messages.All()[0];
}

TEST_F(MainWindowClockTest, AKestravaConfThatIsALoopOfLinksIsNamedAndTheWindowStarts) {
  std::filesystem::create_symlink("loop.conf", dir.Path() / "kestrava.conf");
  std::filesystem::create_symlink("kestrava.conf", dir.Path() / "loop.conf");
  Start();
  EXPECT_EQ(Shown(), "2024-01-15 17:30:00 CET (UTC+1)");
  const std::string named = (dir.Path() / "kestrava.conf").string() +
                            ": cannot be read: Too many levels of symbolic links";
  ASSERT_FALSE(messages.All().empty());
  for (const std::string& message : messages.All()) {
    EXPECT_TRUE(message.starts_with(named)) << message;
  }
}

// The clock runs from the start: each minute of the computer's clock shows
// and draws itself, the seconds cut; a typed time, a step or typing into a
// box stops it, and "Now" (button or Sky menu) runs it again from the minute
// the computer's clock reads.
TEST_F(MainWindowClockTest, TheClockRunsUntilATimeIsTypedOrSteppedAndNowRunsItAgain) {
  now += 42s;  // 17:30:42 in Berlin
  Start();
  const auto runs = [this] { return Label("ClockState") == "time runs"; };
  EXPECT_EQ(Shown(), "2024-01-15 17:30:00 CET (UTC+1)");
  EXPECT_TRUE(runs());
  now += 17s;
  window->FollowClock();
  EXPECT_EQ(Text("Text2"), "17:30:00") << "the same minute";
  now += 1s;
  window->FollowClock();
  EXPECT_EQ(Text("Text2"), "17:31:00");
  EXPECT_NEAR(DrawnMjd(), MjdOf(sys_days{2024y / January / 15} + 16h + 31min), 1e-9);
  now += 2h + 5min;  // a clock woken from sleep shows the minute it reads
  window->FollowClock();
  EXPECT_EQ(Shown(), "2024-01-15 19:36:00 CET (UTC+1)");

  const struct {
    const char* stop;
    std::function<void()> make;
    const char* shown;  // as the boxes stand after it
  } stops[] = {
      {"a typed time", [this] { Enter("2026-07-15", "22:00"); }, "2026-07-15 22:00:00"},
      {"+30 min", [this] { Click("Command2"); }, "2024-01-15 20:06:00"},
      {"-30 min", [this] { Click("Command3"); }, "2024-01-15 19:06:00"},
      {"typing", [this] { QTest::keyClick(Box("Text2"), Qt::Key_Backspace); },
       "2024-01-15 19:36:0"},
  };
  for (const auto& s : stops) {
    SCOPED_TRACE(s.stop);
    Click("Now");
    EXPECT_TRUE(runs());
    EXPECT_EQ(Text("Text1") + " " + Text("Text2"), "2024-01-15 19:36:00");
    s.make();
    EXPECT_EQ(Text("Text1") + " " + Text("Text2"), s.shown);
    EXPECT_FALSE(runs());
    now += 1min;
    window->FollowClock();
    EXPECT_EQ(Text("Text1") + " " + Text("Text2"), s.shown) << "the clock stands";
    now -= 1min;
  }
  // The Sky menu's entry, at 19:36:59, shows 19:36.
  now += 59s;
  window->Menu().now->trigger();
  EXPECT_EQ(Shown(), "2024-01-15 19:36:00 CET (UTC+1)");
  EXPECT_TRUE(runs());
  EXPECT_NEAR(DrawnMjd(), MjdOf(sys_days{2024y / January / 15} + 18h + 36min), 1e-9);
  EXPECT_TRUE(messages.All().empty());
}

}  // namespace
}  // namespace kestrava
