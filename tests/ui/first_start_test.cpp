// The first start of a user with no settings yet: the sky from the city of
// the computer's zone, and a welcome shown until it is answered.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "ui/main_window_support.h"
#include "ui/window_flow.h"
#include "ui/zone_scope.h"

namespace kestrava {
namespace {

namespace fs = std::filesystem;

// The user's folder as a new user's first start finds it: the shipped files
// but neither settings file.
class NewUsersFolder : public TempDir {
 public:
  // Copies the data directory without the README and the settings file. Just those two names are
  // filtered: a kConfFileName in the data directory would be copied along, and HoldsSettings()
  // would then be true before the first start.
  NewUsersFolder() {
    for (const auto& entry : fs::directory_iterator(KESTRAVA_DATA_DIR)) {
      const fs::path name = entry.path().filename();
      if (name == "README.md" || name == kSettingsFileName) continue;
      fs::copy_file(entry.path(), Path() / name);
    }
  }
  // Either file is enough for true, so a false answer proves that neither was written.
  bool HoldsSettings() const {
    return fs::exists(Path() / kSettingsFileName) || fs::exists(Path() / kConfFileName);
  }
};

// The folder outlives the flows made on it, so one test can play several starts of the program by
// the same user, each reading what the one before it left.
class FirstStartTest : public ::testing::Test {
 protected:
  // Quiet is set before Start() so that messages of the start itself fall under it. The start is
  // checked with EXPECT_TRUE because gtest's ASSERT macros cannot be used in a function that
  // returns a value.
  std::unique_ptr<WindowFlow> Started() {
    auto flow = std::make_unique<WindowFlow>(dir.Path(), FixedClock());
    flow->Messages().SetQuiet(true);
    EXPECT_TRUE(flow->Start());
    return flow;
  }
  static QString Text(QWidget* window, const char* name) {
    return FindControl<QLabel>(window, name)->text();
  }
  // QAbstractButton::click() does nothing on a disabled button, so a press on a greyed
  // "WelcomeKeep" would leave the welcome unanswered.
  static void Click(QWidget* window, const char* name) {
    FindControl<QAbstractButton>(window, name)->click();
  }

  NewUsersFolder dir;
};

TEST_F(FirstStartTest, ANewFolderShowsTheZonesCityAndIsGreetedUntilAnswered) {
  // Stands outside the blocks below so that all three starts run in the same zone.
  ZoneScope berlin("Europe/Berlin");
  {
    const auto flow = Started();
    const Observer& place = flow->State().Place;
    EXPECT_EQ(place.Name, "Berlin");
    EXPECT_NEAR(place.Latitude, 52.52, 0.01);
    EXPECT_NEAR(place.Longitude, 13.41, 0.01);
    EXPECT_EQ(place.Zone, "Europe/Berlin");
    EXPECT_EQ(Text(flow->Main(), "PlaceName"), "Berlin");
    WelcomeDialog* welcome = flow->Welcome();
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->isVisible());
    EXPECT_TRUE(Text(welcome, "WelcomeText").contains("Berlin, State of Berlin, Germany"));
    EXPECT_TRUE(Text(welcome, "WelcomeText").contains("Europe/Berlin"));
    // Ended without an answer: nothing is kept, so the next start greets again.
  }
  // Checked after the block has destroyed the flow, so a file written while closing would be
  // caught as well.
  EXPECT_FALSE(dir.HoldsSettings());
  {
    const auto flow = Started();
    ASSERT_NE(flow->Welcome(), nullptr);
    Click(flow->Welcome(), "WelcomeKeep");
    EXPECT_TRUE(dir.HoldsSettings()) << "the answer writes both files";
  }
  const auto flow = Started();
  EXPECT_EQ(flow->Welcome(), nullptr) << "never greeted again";
  EXPECT_EQ(flow->State().Place.Name, "Berlin");
  EXPECT_NEAR(flow->State().Place.Longitude, 13.41, 0.01);
  EXPECT_EQ(flow->State().Place.Zone, "Europe/Berlin");
  EXPECT_TRUE(flow->Messages().Shown().empty());
}

TEST_F(FirstStartTest, UtcMakesNoGuessAndTheSearchPicksTheCity) {
  ZoneScope utc("UTC");
  {
    const auto flow = Started();
    WelcomeDialog* welcome = flow->Welcome();
    ASSERT_NE(welcome, nullptr);
    EXPECT_EQ(flow->State().Place.Name, "");
    EXPECT_TRUE(Text(welcome, "WelcomeText").contains("UTC"));
    // Without a guessed place there is nothing to keep; picking a city below enables the button.
    EXPECT_FALSE(FindControl<QAbstractButton>(welcome, "WelcomeKeep")->isEnabled());
    QTest::keyClicks(FindControl<QLineEdit>(welcome, "WelcomePlaceBox"), "la serena");
    QListWidget* matches = FindControl<QListWidget>(welcome, "WelcomeMatches");
    // Stops the test on an empty list, where item(0) would be null.
    ASSERT_GT(matches->count(), 0);
    EXPECT_EQ(matches->item(0)->text(), "La Serena, Coquimbo Region, Chile");
    // Emitted by hand in place of Enter or a double click. The lines after it expect the place to
    // be set already, without a turn of the event loop.
    emit matches->itemActivated(matches->item(0));
    EXPECT_EQ(flow->State().Place.Name, "La Serena");
    EXPECT_EQ(flow->State().Place.Zone, "America/Santiago");
    EXPECT_EQ(Text(flow->Main(), "PlaceName"), "La Serena") << "shown at once";
    EXPECT_TRUE(FindControl<QAbstractButton>(welcome, "WelcomeKeep")->isEnabled());
    Click(welcome, "WelcomeSkip");  // skipping keeps what was picked
  }
  const auto flow = Started();
  EXPECT_EQ(flow->Welcome(), nullptr);
  EXPECT_EQ(flow->State().Place.Name, "La Serena");
  EXPECT_NEAR(flow->State().Place.Latitude, -29.9, 0.05);
}

TEST_F(FirstStartTest, AFolderWithEitherSettingsFileIsNeverGreeted) {
  ZoneScope berlin("Europe/Berlin");
  {
    dir.Write(kSettingsFileName, " 140\r\n 35\r\n\"markfile.mrk\"\r\n .7\r\n .7\r\n .5\r\n");
    const auto flow = Started();
    EXPECT_EQ(flow->Welcome(), nullptr);
    EXPECT_DOUBLE_EQ(flow->State().Place.Longitude, 140) << "the user's own place";
  }
  // Turns the case round: now kestrava.conf stands alone. Started() cannot serve here, since it
  // expects the start to succeed.
  fs::remove(dir.Path() / kSettingsFileName);
  dir.Write(kConfFileName, "zone = Europe/Berlin\n");
  WindowFlow flow(dir.Path(), FixedClock());
  flow.Messages().SetQuiet(true);
  EXPECT_FALSE(flow.Start()) << "a missing KESTRAV.INI beside kestrava.conf is a fault";
  EXPECT_EQ(flow.Welcome(), nullptr);
  // The failed start must not leave a settings file behind, or the next start would find one.
  EXPECT_FALSE(fs::exists(dir.Path() / kSettingsFileName));
}

}  // namespace
}  // namespace kestrava
