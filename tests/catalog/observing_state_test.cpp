#include "catalog/observing_state.h"

#include <gtest/gtest.h>

#include "catalog/temp_dir.h"
#include "catalog/user_folder.h"

namespace kestrava {
namespace {

TEST(UserDataFolder, FollowsXdgDataHomeElseTheHome) {
  const struct {
    const char* xdg;
    const char* home;
    std::optional<std::filesystem::path> folder;
  } cases[] = {
      {"/data", "/home/ada", "/data/kestrava"},
      {nullptr, "/home/ada", "/home/ada/.local/share/kestrava"},
      {"", "/home/ada", "/home/ada/.local/share/kestrava"},  // set but empty counts as unset
      {nullptr, "", std::nullopt},
      {nullptr, nullptr, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UserDataFolder(c.xdg, c.home), c.folder)
        << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
  }
}

TEST(PicturesFolder, FollowsXdgPicturesDirElseTheHomesPictures) {
  EXPECT_EQ(PicturesFolder("/photos", "/home/ada"), std::filesystem::path("/photos"));
  EXPECT_EQ(PicturesFolder("", "/home/ada"), std::filesystem::path("/home/ada/Pictures"));
  EXPECT_EQ(PicturesFolder(nullptr, nullptr), std::nullopt);
}

class ObservingStoreTest : public ::testing::Test {
 protected:
  ObservingStoreTest() {
    dir.Write(kSettingsFileName, "13.4\r\n52.52\r\n\"my.mrk\"\r\n.6\r\n.7\r\n.5\r\n");
    dir.Write(kConfFileName,
              "# mine\nplace = Berlin\nelevation = 34\nzone = Europe/Berlin\n"
              "telescope_focal_mm = 400.0\nnight_mode = no\n");
  }
  TempDir dir;
  ObservingStore store{dir.Path()};
  ObservingState& state = store.State();
  CollectedMessages messages;
};

TEST_F(ObservingStoreTest, BothFilesMakeOneObserverOneSetOfOpticsAndTheDisplayChoices) {
  store.LoadConf(messages);
  ASSERT_TRUE(store.LoadSettingsFile(messages));
  EXPECT_TRUE(messages.All().empty());
  const Observer& place = state.Place;
  EXPECT_EQ(place.Longitude, 13.4);
  EXPECT_EQ(place.Latitude, 52.52);
  EXPECT_EQ(place.ElevationMetres, 34);
  EXPECT_EQ(place.Name, "Berlin");
  EXPECT_EQ(place.Zone, "Europe/Berlin");
  EXPECT_EQ(place.HorizonDipDeg, 0) << "the standard horizon";
  EXPECT_EQ(state.Optics.Kit.TelescopeFocalMm, 400);
  EXPECT_EQ(state.Optics.FrameWidthDeg, 0.7);
  EXPECT_EQ(state.Optics.FrameHeightDeg, 0.5f);
  EXPECT_EQ(state.Display.MarkFileName, "my.mrk");
  EXPECT_EQ(state.Display.ZoomDownFactor, 0.6);
}

// The names of the horizon view follow the colours kestrava.conf keeps: all
// on in the default style, all off under the classic colours.
TEST_F(ObservingStoreTest, TheNamesFollowTheColoursOfTheConf) {
  for (const bool classic : {false, true}) {
    dir.Write(kConfFileName, classic ? "classic_colours = yes\n" : "classic_colours = no\n");
    ObservingStore read{dir.Path()};
    read.LoadConf(messages);
    const SkyNameChoices& names = read.State().Display.Names;
    for (const bool shown :
         {names.StarNames, names.ConstellationNames, names.MilkyWay, names.DeepSkyNames}) {
      EXPECT_EQ(shown, !classic);
    }
  }
  EXPECT_TRUE(messages.All().empty());
}

// A group of names the user switched stays as switched at the next start,
// whatever the colours; one never switched follows them.
TEST_F(ObservingStoreTest, SwitchedNameGroupsAreKeptForTheNextStart) {
  store.LoadConf(messages);
  state.Display.Names.StarNames = false;
  state.Display.Names.MilkyWay = false;
  ASSERT_TRUE(store.SaveConf(messages));
  ObservingStore again{dir.Path()};
  again.LoadConf(messages);
  EXPECT_EQ(again.State().Display.Names, (SkyNameChoices{false, true, false, true}));

  dir.Write(kConfFileName, "classic_colours = yes\nstar_names = yes\n");
  ObservingStore classic{dir.Path()};
  classic.LoadConf(messages);
  EXPECT_EQ(classic.State().Display.Names, (SkyNameChoices{true, false, false, false}));
  EXPECT_TRUE(messages.All().empty());
}

TEST_F(ObservingStoreTest, ASaveWritesOnlyTheKeysChangedSinceTheLoad) {
  store.LoadConf(messages);
  // Edited by hand while the program runs: a key the program did not change
  // keeps the hand's value and text.
  dir.Write(kConfFileName,
            "# mine\nplace = Berlin\nelevation = 34\nzone = Europe/Berlin\n"
            "telescope_focal_mm = 800.0\nnight_mode = no\n");
  state.Display.NightMode = true;
  state.Place.Name = "Berlin-Mitte";
  ASSERT_TRUE(store.SaveConf(messages));
  const std::string saved = ReadBytes(dir.Path() / kConfFileName);
  EXPECT_EQ(saved.rfind("# mine\nplace = Berlin-Mitte\nelevation = 34\nzone = Europe/Berlin\n"
                        "telescope_focal_mm = 800.0\nnight_mode = yes\n",
                        0),
            0u)
      << saved;
  // Nothing changed since: a second save leaves the file as it is.
  ASSERT_TRUE(store.SaveConf(messages));
  EXPECT_EQ(ReadBytes(dir.Path() / kConfFileName), saved);
  EXPECT_TRUE(messages.All().empty());
}

}  // namespace
}  // namespace kestrava
