// Named optics sets in kestrava.conf: an old file's single set is the optics
// in use, saved sets are chosen, saved and dropped, and a save of one set
// leaves every other line as the user wrote it.
#include "catalog/optics_sets.h"

#include <gtest/gtest.h>

#include <string>

#include "catalog/temp_dir.h"

namespace kestrava {
namespace {

// The uneven blanks around the comma, the 400.0 and the unknown key scope_notes are deliberate: a
// line that was rewritten instead of kept would show at once.
constexpr const char* kHandWritten =
    "# my kit\n"
    "telescope_focal_mm = 400.0\n"
    "scope_notes = dew shield\n"
    "optics = Refractor\n"
    "# the big one\n"
    "optics_set.Newton 200 = telescope_focal_mm 1000 ,  sensor_width_mm 23.5\n"
    "optics_set.Refractor = telescope_focal_mm 400, pixel_size_um 3.76, show_eyepiece_circle yes\n"
    "\n";

// Gives each test its own directory with the handwritten file and a store over it. Nothing is
// loaded yet, so a test calls LoadConf first. The optics member refers into the store's state, so
// what a test changes there is what SaveConf writes.
class OpticsSetsTest : public ::testing::Test {
 protected:
  // The body runs after the members are initialised, so the store is built before the file exists;
  // only a later LoadConf sees the text.
  OpticsSetsTest() { file = dir.Write(kConfFileName, kHandWritten); }
  std::string Saved() const { return ReadBytes(file); }

  TempDir dir;
  std::filesystem::path file;
  ObservingStore store{dir.Path()};
  // Must stay below store, since members are initialised in the order they are declared.
  OpticsChoice& optics = store.State().Optics;
  CollectedMessages messages;
};

TEST_F(OpticsSetsTest, TheSingleSetIsInUseAndTheSavedSetsAreReadInTheirOrder) {
  store.LoadConf(messages);
  EXPECT_TRUE(messages.All().empty());
  // The kit in use comes from the plain telescope_focal_mm key, and its name from the optics key.
  EXPECT_EQ(optics.Kit.TelescopeFocalMm, 400);
  EXPECT_EQ(optics.SetName, "Refractor");
  ASSERT_EQ(optics.Sets.size(), 2u);
  EXPECT_EQ(optics.Sets[0].Name, "Newton 200");
  EXPECT_EQ(optics.Sets[0].Optics.TelescopeFocalMm, 1000);
  EXPECT_EQ(optics.Sets[0].Optics.SensorWidthMm, 23.5);
  EXPECT_EQ(optics.Sets[0].Optics.FocalFactor, 1) << "an item the line lacks keeps its default";
  EXPECT_EQ(optics.Sets[1].Optics.PixelSizeUm, 3.76);
  EXPECT_TRUE(optics.Sets[1].Optics.ShowEyepieceCircle);

  // Choosing a set copies its values into Kit, here 400 to 1000, and makes its name the one in
  // use.
  ASSERT_TRUE(ChooseOpticsSet(optics, "Newton 200"));
  EXPECT_EQ(optics.Kit.TelescopeFocalMm, 1000);
  EXPECT_EQ(optics.SetName, "Newton 200");
  EXPECT_FALSE(ChooseOpticsSet(optics, "newton 200")) << "names are told apart by case";
  // A choice that fails leaves the earlier one standing.
  EXPECT_EQ(optics.SetName, "Newton 200");
}

// One read of the file: the comments, the unknown key and the line of the
// set left alone keep their text; the changed set is rewritten in its place
// and the dropped one goes.
TEST_F(OpticsSetsTest, ASaveOfAChangedSetKeepsCommentsUnknownKeysAndTheOtherSets) {
  store.LoadConf(messages);
  ASSERT_TRUE(ChooseOpticsSet(optics, "Refractor"));
  optics.Kit.FocalFactor = 0.8;
  // The name exists already, so its set is replaced and no second one is added.
  SaveOpticsSetAs(optics, "Refractor");
  ASSERT_TRUE(store.SaveConf(messages));
  const std::string once = Saved();
  // The rewritten Refractor line spells out items the handwritten one lacked, such as
  // telescope_aperture_mm 0. The Newton line keeps its odd blanks, and 400.0 is not shortened.
  EXPECT_TRUE(
      once.starts_with("# my kit\ntelescope_focal_mm = 400.0\nscope_notes = dew shield\n"
                       "optics = Refractor\n# the big one\n"
                       "optics_set.Newton 200 = telescope_focal_mm 1000 ,  "
                       "sensor_width_mm 23.5\n"
                       "optics_set.Refractor = telescope_focal_mm 400, "
                       "telescope_aperture_mm 0, focal_factor 0.8, "))
      << once;

  // Drops the set in use, Refractor, but leaves the values in Kit, so the save as Barlow below
  // still has focal length 400 and factor 0.8.
  RemoveOpticsSet(optics);
  SaveOpticsSetAs(optics, "Barlow");
  ASSERT_TRUE(store.SaveConf(messages));
  const std::string twice = Saved();
  EXPECT_EQ(twice.find("optics_set.Refractor"), std::string::npos) << twice;
  EXPECT_TRUE(
      twice.starts_with("# my kit\ntelescope_focal_mm = 400.0\nscope_notes = dew shield\n"
                        "optics = Barlow\n# the big one\noptics_set.Newton 200 = "))
      << twice;
  // The leading line end makes sure that the new set starts a line of its own.
  EXPECT_NE(twice.find("\noptics_set.Barlow = telescope_focal_mm 400, "), std::string::npos)
      << twice;

  // A fresh store takes everything from the disk, so this proves the round trip and not just the
  // state in memory.
  ObservingStore again(dir.Path());
  again.LoadConf(messages);
  const OpticsChoice& back = again.State().Optics;
  ASSERT_EQ(back.Sets.size(), 2u);
  EXPECT_EQ(back.Sets[0].Name, "Newton 200");
  // Barlow comes after Newton 200: sets keep the order of the file and are not sorted by name.
  EXPECT_EQ(back.Sets[1].Name, "Barlow");
  EXPECT_EQ(back.Sets[1].Optics.FocalFactor, 0.8);
  EXPECT_EQ(back.Kit.FocalFactor, 0.8);
  EXPECT_EQ(back.SetName, "Barlow");
  EXPECT_TRUE(messages.All().empty());
}

TEST(OpticsSetLines, FaultsAreToldAndTheRestOfTheSetIsRead) {
  const struct {
    const char* line;
    const char* message;  // empty: none
    double focalMm;       // of the one set read; -1: no set
  } cases[] = {
      {"optics_set.A = telescope_focal_mm 500, focal_factor 99", "the focal_factor \"99\" lies",
       500},
      {"optics_set.A = telescope_focal_mm, sensor_width_mm 5", "the telescope_focal_mm \"\" is", 0},
      {"optics_set.A = telescope_focal_mm 500, lens_hood yes", "", 500},  // another version's
      {"optics_set.A =", "", 0},
      {"optics_set. = telescope_focal_mm 500", "has no name", -1},
  };
  // A bad item costs only itself: with focal_factor 99 refused, the 500 before it is still read.
  // An item without a value is reported as "" and keeps its default of 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    CollectedMessages messages;
    const ConfSettings read = ParseConfText(c.line, kConfFileName, messages);
    // No set is marked by -1, because 0 is what a set without a focal length gives.
    if (c.focalMm < 0) {
      EXPECT_TRUE(read.OpticsSets.empty());
    } else {
      ASSERT_EQ(read.OpticsSets.size(), 1u);
      EXPECT_EQ(read.OpticsSets[0].Optics.TelescopeFocalMm, c.focalMm);
    }
    if (*c.message == '\0') {
      EXPECT_TRUE(messages.All().empty());
    } else {
      // Exactly one message: the good items beside a bad one must not add more.
      ASSERT_EQ(messages.All().size(), 1u);
      EXPECT_NE(messages.All()[0].find(c.message), std::string::npos) << messages.All()[0];
    }
  }
}

TEST(OpticsSetNames, AreThoseALineOfTheFileKeeps) {
  // Blanks inside a name, signs and letters beyond ASCII are all allowed.
  for (const char* name : {"Newton 200", "C8 + 0.63x", "ω Cen kit"}) {
    EXPECT_TRUE(IsOpticsSetName(name)) << name;
  }
  // The name stands between "optics_set." and the equals sign on one line, so an equals sign, a
  // line end or blanks at its edges could not be read back as written.
  for (const char* name : {"", " padded", "padded ", "a=b", "two\nlines"}) {
    EXPECT_FALSE(IsOpticsSetName(name)) << name;
  }
}

}  // namespace
}  // namespace kestrava
