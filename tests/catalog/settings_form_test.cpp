/*
 * Drives the settings dialog without a window: tests set its boxes and call its methods as a
 * user's clicks would, then look at the boxes, the shared state, the saved file and the hooks. A
 * form works on an ObservingStore, whose state it reads and changes and whose folder is both the
 * place of the settings file and the starting point of the file chooser. Open fills the boxes from
 * the state, so typed values are set after it, and SaveSettings checks them before it stores,
 * writes and hands on the path. Rules for drives are tested with a made-up file system, so they do
 * not depend on the machine.
 */
#include "catalog/settings_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "catalog/settings_file.h"
#include "catalog/temp_dir.h"

namespace kestrava {
namespace {

namespace fs = std::filesystem;

// A small mark file at a path below the directory, with the folders it needs.
void Touch(const TempDir& dir, const fs::path& relative) {
  // For a bare name the parent is the temporary directory itself, which already exists, and
  // create_directories then does nothing.
  fs::create_directories((dir.Path() / relative).parent_path());
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the form looks for it.
  std::ofstream(dir.Path() / relative) << "05 35 17 -05 23 M42\r\n";
}

// A drive-letter file system made up of a few paths, for the rules that only
// matter where paths start with "C:".
class MadeUpDrives : public ChooserFileSystem {
 public:
  explicit MadeUpDrives(std::set<std::string> directories, std::set<std::string> files)
      : directories_(std::move(directories)), files_(std::move(files)) {}
  // Paths are compared as exact strings, with case and trailing separators counting. Entries must
  // therefore be spelled just as the form asks for them.
  bool IsDirectory(const std::string& path) const override { return directories_.count(path); }
  bool IsFile(const std::string& path) const override { return files_.count(path); }

 private:
  std::set<std::string> directories_;
  std::set<std::string> files_;
};

// The separator, and whether paths start with drive letters. Passing the style to the form lets
// both sets of rules run on one system.
constexpr PathStyle kDriveLetters{'\\', true};
constexpr PathStyle kSlashes{'/', false};

// Builds a store with the values many tests expect to find unchanged: 140, 35, zoom step 0.7 and a
// frame of 0.7 by 0.5. The folder is where the settings file is saved and where relative mark file
// names start.
ObservingStore DefaultSettings(std::string markFile, std::filesystem::path folder) {
  ObservingStore store(std::move(folder));
  ObservingState& state = store.State();
  state.Place.Longitude = 140;
  state.Place.Latitude = 35;
  state.Display.MarkFileName = std::move(markFile);
  state.Display.ZoomDownFactor = 0.7;
  state.Optics.FrameWidthDeg = 0.7;
  state.Optics.FrameHeightDeg = 0.5f;
  return store;
}

// What the dialog handed on.
struct Handed {
  std::vector<std::string> accepted;
  int closes = 0;
  int ends = 0;
  // The hooks hold a pointer to this object, so it must outlive the form and must not be moved.
  // The tests declare it before the form for that reason. Their order is accept, close, end.
  SettingsFormHooks Hooks() {
    return {[this](const std::string& path) { accepted.push_back(path); }, [this] { ++closes; },
            [this] { ++ends; }};
  }
};

// The enlargement is 1 divided by the step, cut and not rounded to one decimal: 1/0.6 is 1.66 and
// shows as 1.6, and 1/0.8 is 1.25 and shows as 1.2.
TEST(ZoomLabelTextTest, ShowsEnlargementAndStep) {
  const struct {
    double step;
    const char* label;
  } cases[] = {
      {0.7, "zoom = x 1.4 / down = x .7"},
      {0.5, "zoom = x 2 / down = x .5"},
      {0.6, "zoom = x 1.6 / down = x .6"},
      {1.0, "zoom = x 1 / down = x 1"},
      {0.8, "zoom = x 1.2 / down = x .8"},
      {0.9, "zoom = x 1.1 / down = x .9"},
      // A damaged settings file: shown as the chart's buttons will use it.
      {0.0, "zoom = x 2 / down = x .5"},
      {3.0, "zoom = x 1 / down = x 1"},
  };
  for (const auto& c : cases) EXPECT_EQ(ZoomLabelText(c.step), c.label) << c.step;
}

// A click changes the step by 0.1 in the shared state itself, with no saving needed. ZoomStepDown
// lowers the number and stops at 0.5; ZoomStepUp raises it and stops at 1.
TEST(SettingsFormTest, ZoomButtonsStepWithinLimitsAtOnce) {
  const struct {
    double start;
    bool down;
    double expected;
  } cases[] = {{0.5, true, 0.5}, {1.0, false, 1.0}, {0.7, false, 0.8}, {0.7, true, 0.6}};
  for (const auto& c : cases) {
    // The folder need not exist, because this test neither opens the form nor saves.
    ObservingStore store = DefaultSettings("markfile.mrk", "/nowhere");
    ObservingState& state = store.State();
    state.Display.ZoomDownFactor = c.start;
    CollectedMessages messages;
    Handed handed;
    SettingsForm form(store, messages, handed.Hooks(), kSlashes);
    c.down ? form.ZoomStepDown() : form.ZoomStepUp();
    EXPECT_DOUBLE_EQ(state.Display.ZoomDownFactor, c.expected) << c.start << (c.down ? " +" : " -");
    EXPECT_EQ(form.ZoomLabel, ZoomLabelText(c.expected));
  }
}

TEST(SettingsFormTest, FivePlusClicksFromOneReachHalf) {
  ObservingStore store = DefaultSettings("markfile.mrk", "/nowhere");
  ObservingState& state = store.State();
  state.Display.ZoomDownFactor = 1;
  CollectedMessages messages;
  Handed handed;
  SettingsForm form(store, messages, handed.Hooks(), kSlashes);
  for (double expected : {0.9, 0.8, 0.7, 0.6, 0.5}) {
    form.ZoomStepDown();
    // An exact comparison on purpose. Plain repeated subtraction drifts: 0.8 - 0.1 gives
    // 0.7000000000000001 in doubles, which is not 0.7. Each click must land on the double nearest
    // to the one-decimal value.
    EXPECT_EQ(state.Display.ZoomDownFactor, expected);
  }
  EXPECT_EQ(form.ZoomLabel, "zoom = x 2 / down = x .5");
}

// The boxes show a zero before the point, "0.7", while the label and the settings file write ".7".
// The path box shows the stored name as it stands, without adding the directory.
TEST(SettingsFormTest, OpeningFillsBoxesFromSharedSettings) {
  TempDir work;
  ObservingStore store = DefaultSettings("markfile.mrk", work.Path());
  ObservingState& state = store.State();
  CollectedMessages messages;
  Handed handed;
  SettingsForm form(store, messages, handed.Hooks(), kSlashes);
  form.Open();
  EXPECT_EQ(form.MarkFilePathBox, "markfile.mrk");
  EXPECT_EQ(form.LongitudeBox, "140");
  EXPECT_EQ(form.LatitudeBox, "35");
  EXPECT_EQ(form.ZoomLabel, "zoom = x 1.4 / down = x .7");
  EXPECT_EQ(form.FrameWidthBox, "0.7");
  EXPECT_EQ(form.FrameHeightBox, "0.5");
  EXPECT_EQ(state.Display.MarkFileName, "markfile.mrk");
}

TEST(SettingsFormTest, StoredPathPlacesTheChooser) {
  TempDir work;
  Touch(work, "markfile.mrk");
  Touch(work, "stars/my.mrk");
  Touch(work, "sub/near.mrk");
  const std::string home = work.Path().string();
  const std::string stars = home + "/stars";
  // A file is selected only if it exists; a missing one leaves the chooser in the right directory
  // with nothing selected.
  const struct {
    std::string stored;
    std::string directory;
    std::string selected;
  } cases[] = {
      // A bare name: the lists stay at the working directory.
      {"markfile.mrk", home, "markfile.mrk"},
      {"absent.mrk", home, ""},
      {stars + "/my.mrk", stars, "my.mrk"},
      {stars + "/", stars, ""},
      // A directory relative to the working directory.
      {"sub/near.mrk", home + "/sub", "near.mrk"},
      // The stored file's directory is gone: browse from the working directory.
      {home + "/gone/my.mrk", home, ""},
  };
  for (const auto& c : cases) {
    ObservingStore store = DefaultSettings(c.stored, work.Path());
    CollectedMessages messages;
    Handed handed;
    SettingsForm form(store, messages, handed.Hooks(), kSlashes);
    form.Open();
    EXPECT_EQ(form.Directory, c.directory) << c.stored;
    EXPECT_EQ(form.SelectedFile, c.selected) << c.stored;
    // The box keeps the stored text even where the chooser had to fall back to the working
    // directory, so opening the dialog does not by itself replace the user's choice.
    EXPECT_EQ(form.MarkFilePathBox, c.stored);
  }
}

TEST(SettingsFormTest, DriveLetterOfTheStoredNameChoosesTheDrive) {
  // D: holds the working directory and C: the other paths, so a result on C: can only come from
  // the stored name.
  const MadeUpDrives files({"C:\\", "C:\\STARS\\", "D:\\KESTRAVA"},
                           {"C:\\STARS\\MY.MRK", "C:\\TOP.MRK"});
  // The lower-case "c:" must find the drive listed as "C:" and the directory is then spelled with
  // the capital. When the stored directory is gone, the drive falls back together with the
  // directory.
  const struct {
    std::string stored;
    std::string drive;
    std::string directory;
    std::string selected;
  } cases[] = {
      {"C:\\STARS\\MY.MRK", "C:", "C:\\STARS", "MY.MRK"},
      {"c:\\STARS\\MY.MRK", "C:", "C:\\STARS", "MY.MRK"},
      {"C:\\TOP.MRK", "C:", "C:\\", "TOP.MRK"},
      // Only a drive: that drive's current directory, here its root.
      {"C:MY.MRK", "C:", "C:\\", ""},
      {"markfile.mrk", "D:", "D:\\KESTRAVA", ""},
      {"C:\\GONE\\MY.MRK", "D:", "D:\\KESTRAVA", ""},
  };
  for (const auto& c : cases) {
    ObservingStore store = DefaultSettings(c.stored, "D:\\KESTRAVA");
    CollectedMessages messages;
    Handed handed;
    SettingsForm form(store, messages, handed.Hooks(), kDriveLetters, &files);
    // Set before Open, because Open picks the current drive from this list.
    form.Drives = {"C:", "D:"};
    form.Open();
    EXPECT_EQ(form.Drive, c.drive) << c.stored;
    EXPECT_EQ(form.Directory, c.directory) << c.stored;
    EXPECT_EQ(form.SelectedFile, c.selected) << c.stored;
    EXPECT_EQ(form.MarkFilePathBox, c.stored);
  }
}

TEST(SettingsFormTest, ChosenPathHasOneSeparatorAlsoAtARoot) {
  // The separator is added only when the directory does not already end in one. With no file the
  // path still ends in one, and "C:" gives "C:\\MY.MRK", since "C:MY.MRK" would mean the drive's
  // current directory.
  const struct {
    PathStyle style;
    std::string directory;
    std::string file;
    std::string path;
  } cases[] = {
      {kSlashes, "/", "x.mrk", "/x.mrk"},
      {kSlashes, "/home/sky/", "x.mrk", "/home/sky/x.mrk"},
      {kSlashes, "/home/sky", "", "/home/sky/"},
      {kDriveLetters, "C:\\", "MY.MRK", "C:\\MY.MRK"},
      {kDriveLetters, "C:", "MY.MRK", "C:\\MY.MRK"},
      {kDriveLetters, "C:\\STARS\\", "MY.MRK", "C:\\STARS\\MY.MRK"},
  };
  for (const auto& c : cases) {
    ObservingStore store = DefaultSettings("markfile.mrk", "/nowhere");
    CollectedMessages messages;
    Handed handed;
    // No path exists in this file system, so the joined path comes from the text alone, whatever
    // is on the machine's disk.
    const MadeUpDrives none({}, {});
    SettingsForm form(store, messages, handed.Hooks(), c.style, &none);
    form.ChangeDirectory(c.directory);
    form.ClickFile(c.file);
    EXPECT_EQ(form.MarkFilePathBox, c.path) << c.directory << " " << c.file;
  }
}

TEST(SettingsFormTest, DriveChangeGoesToThatDrivesCurrentDirectory) {
  ObservingStore store = DefaultSettings("markfile.mrk", "/work/sky");
  CollectedMessages messages;
  Handed handed;
  const MadeUpDrives none({}, {});
  SettingsForm form(store, messages, handed.Hooks(), kSlashes, &none);
  form.Drives = {"/", "/work", "/media/usb"};
  form.Open();
  // Both "/" and "/work" are prefixes of "/work/sky"; the longer one wins.
  EXPECT_EQ(form.Drive, "/work");
  form.ChangeDrive("/media/usb");
  EXPECT_EQ(form.Directory, "/media/usb");
  EXPECT_EQ(form.MarkFilePathBox, "/media/usb/");
  // The working directory lies on this drive, so coming back leads to "/work/sky" and not to the
  // drive's root. The other drives start at their roots.
  form.ChangeDrive("/work");
  EXPECT_EQ(form.Directory, "/work/sky");
  form.ChangeDrive("/");
  EXPECT_EQ(form.Directory, "/");
  // The drive list follows the directory list.
  form.ChangeDirectory("/work/other");
  EXPECT_EQ(form.Drive, "/work");
  form.ClickFile("a.mrk");
  // "/etc" fits none of the longer entries, so the drive becomes "/". Changing directory also
  // clears the selected file, and the path box then holds only the directory.
  form.ChangeDirectory("/etc");
  EXPECT_EQ(form.Drive, "/");
  EXPECT_EQ(form.SelectedFile, "");
  EXPECT_EQ(form.MarkFilePathBox, "/etc/");
}

// The limits are those ParseSettingsText applies, so a place the dialog accepts can be read again
// at the next start. Spaces and exponents are allowed when typing.
TEST(SettingsFormTest, SavingKeepsEveryPlaceWithinItsRange) {
  const struct {
    const char* longitude;
    const char* latitude;
    double savedLongitude;
    double savedLatitude;
    const char* shownLongitude;
  } cases[] = {{"-74", "40.7", -74, 40.7, "-74"},
               {"286", "-33.9", 286, -33.9, "286"},
               {"-180", "-90", -180, -90, "-180"},
               {"360", "90", 360, 90, "360"},
               {"0", "0", 0, 0, "0"},
               {" 139.5 ", "1E-06", 139.5, 1e-6, "139.5"},
               {"-0.25", "-1.5e1", -0.25, -15, "-0.25"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.longitude);
    TempDir work;
    ObservingStore store = DefaultSettings("markfile.mrk", work.Path());
    ObservingState& state = store.State();
    CollectedMessages messages;
    Handed handed;
    SettingsForm form(store, messages, handed.Hooks(), kSlashes);
    form.Open();
    form.LongitudeBox = c.longitude;
    form.LatitudeBox = c.latitude;
    form.SaveSettings();
    EXPECT_TRUE(messages.All().empty());
    EXPECT_EQ(state.Place.Longitude, c.savedLongitude);
    EXPECT_EQ(state.Place.Latitude, c.savedLatitude);
    // After saving, the box shows the number in its normal form and not the typed text: " 139.5 "
    // becomes "139.5".
    EXPECT_EQ(form.LongitudeBox, c.shownLongitude);
    // Reading the file back shows that the state and the disk hold the same place.
    const auto read = ReadSettingsFile(work.Path() / kSettingsFileName, messages);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->Longitude, c.savedLongitude);
    EXPECT_EQ(read->Latitude, c.savedLatitude);
  }
}

TEST(SettingsFormTest, SavingRefusesABoxThatIsNoNumberOrOutOfRange) {
  const struct {
    // A pointer to member, so that one table can type into any of the four number boxes through
    // form.*c.box.
    std::string SettingsForm::*box;
    const char* typed;
    const char* message;
    const char* previous;
  } cases[] = {
      {&SettingsForm::LongitudeBox, "-181", "Longitude: -181 is outside -180..360 degrees", "140"},
      {&SettingsForm::LongitudeBox, "360.5", "Longitude: 360.5 is outside", "140"},
      {&SettingsForm::LongitudeBox, "abc", "Longitude: \"abc\" is not a number", "140"},
      {&SettingsForm::LongitudeBox, "", "Longitude: \"\" is not a number", "140"},
      {&SettingsForm::LatitudeBox, "90.1", "Latitude: 90.1 is outside -90..90 degrees", "35"},
      {&SettingsForm::LatitudeBox, "-100", "Latitude: -100 is outside", "35"},
      // Compass letters of the other axis.
      {&SettingsForm::LatitudeBox, "35 E", "Latitude: \"35 E\" is not a number", "35"},
      {&SettingsForm::LongitudeBox, "74 S", "Longitude: \"74 S\" is not a number", "140"},
      {&SettingsForm::FrameWidthBox, "0.7deg", "CCD frame width: \"0.7deg\" is not a number",
       "0.7"},
      {&SettingsForm::FrameHeightBox, "x", "CCD frame height: \"x\" is not a number", "0.5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    TempDir work;
    ObservingStore store = DefaultSettings("markfile.mrk", work.Path());
    ObservingState& state = store.State();
    CollectedMessages messages;
    Handed handed;
    SettingsForm form(store, messages, handed.Hooks(), kSlashes);
    form.Open();
    form.FrameWidthBox = "2";  // a good box beside the refused one is not stored either
    // This comes after the good frame width is typed, so the case for that box overwrites the "2"
    // with its own bad text.
    form.*c.box = c.typed;
    form.SaveSettings();
    ASSERT_EQ(messages.All().size(), 1u);
    EXPECT_NE(messages.All()[0].find(c.message), std::string::npos) << messages.All()[0];
    EXPECT_NE(messages.All()[0].find("previous value " + std::string(c.previous) + " is kept"),
              std::string::npos)
        << messages.All()[0];
    // The refused box goes back to the value in the state, which is also the one named in the
    // message.
    EXPECT_EQ(form.*c.box, c.previous);
    // SaveSettings checks all the boxes before it stores any. Storing one by one would leave the
    // typed width of 2 in the state next to a refused longitude.
    EXPECT_EQ(state.Place.Longitude, 140);
    EXPECT_EQ(state.Place.Latitude, 35);
    EXPECT_EQ(state.Optics.FrameWidthDeg, 0.7);
    // A refusal writes no file and leaves the dialog open, so the user can correct the box.
    EXPECT_FALSE(fs::exists(work.Path() / kSettingsFileName));
    EXPECT_EQ(handed.closes, 0);
    EXPECT_TRUE(handed.accepted.empty());
  }
}

// Opening and saving without typing must not change a value. Numbers pass through box text on the
// way, so the text needs enough digits and an exponent for small values: with six fixed decimals
// the height 2.5e-7 would come back as 0.
TEST(SettingsFormTest, EveryNumberShownReadsBackAsItself) {
  TempDir work;
  ObservingStore store = DefaultSettings("markfile.mrk", work.Path());
  ObservingState& state = store.State();
  state.Place.Longitude = -74.0059;
  state.Place.Latitude = -33.9;
  state.Optics.FrameWidthDeg = 1e-6;
  state.Optics.FrameHeightDeg = 2.5e-7f;
  // A copy, not a reference, so it keeps the values from before the save.
  const ObservingState before = state;
  CollectedMessages messages;
  Handed handed;
  SettingsForm form(store, messages, handed.Hooks(), kSlashes);
  form.Open();
  EXPECT_EQ(form.FrameWidthBox, "1E-06");
  form.SaveSettings();
  EXPECT_TRUE(messages.All().empty());
  EXPECT_EQ(state.Place.Longitude, before.Place.Longitude);
  EXPECT_EQ(state.Place.Latitude, before.Place.Latitude);
  EXPECT_EQ(state.Optics.FrameWidthDeg, before.Optics.FrameWidthDeg);
  EXPECT_EQ(state.Optics.FrameHeightDeg, before.Optics.FrameHeightDeg);
  EXPECT_EQ(form.LongitudeBox, "-74.0059");
  EXPECT_EQ(form.FrameWidthBox, "1E-06");
}

TEST(SettingsFormTest, SavingWritesTheFileAndHandsThePathOn) {
  TempDir work;
  Touch(work, "stars/my.mrk");
  ObservingStore store = DefaultSettings("markfile.mrk", work.Path());
  ObservingState& state = store.State();
  state.Display.ZoomDownFactor = 0.5;
  CollectedMessages messages;
  Handed handed;
  SettingsForm form(store, messages, handed.Hooks(), kSlashes);
  form.Open();
  form.ChangeDirectory((work.Path() / "stars").string());
  // ClickFile joins the name to the current directory, so the directory has to be changed first.
  form.ClickFile("my.mrk");
  form.FrameWidthBox = "0.7";
  form.FrameHeightBox = "0.1";
  form.SaveSettings();

  const std::string chosen = (work.Path() / "stars" / "my.mrk").string();
  // Comparing the whole vector also shows that the path was handed on exactly once.
  EXPECT_EQ(handed.accepted, std::vector<std::string>{chosen});
  EXPECT_EQ(handed.closes, 1);
  EXPECT_EQ(handed.ends, 0);
  EXPECT_TRUE(messages.All().empty());
  // The frame height is held in single precision.
  EXPECT_EQ(state.Optics.FrameHeightDeg, 0.1f);
  EXPECT_EQ(state.Optics.FrameWidthDeg, 0.7);
  // The dialog only reads the state's mark file name; the main window copies its box.
  EXPECT_EQ(state.Display.MarkFileName, "markfile.mrk");

  const auto read = ReadSettingsFile(work.Path() / kSettingsFileName, messages);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->Longitude, 140);
  EXPECT_EQ(read->Latitude, 35);
  // The file receives the path from the box at once, although the state still holds the old name
  // at this point.
  EXPECT_EQ(read->MarkFileName, chosen);
  EXPECT_EQ(read->ZoomDownFactor, 0.5);
  EXPECT_EQ(read->CcdFrameWidth, 0.7);
  EXPECT_EQ(read->CcdFrameHeight, 0.1f);
}

// Accepting takes the box text as typed, without looking for the file on disk, and ignores the
// other boxes: the longitude of 10 reaches neither the state nor a file.
TEST(SettingsFormTest, AcceptingHandsThePathBoxOnWithoutSaving) {
  TempDir work;
  ObservingStore store = DefaultSettings("markfile.mrk", work.Path());
  ObservingState& state = store.State();
  CollectedMessages messages;
  Handed handed;
  SettingsForm form(store, messages, handed.Hooks(), kSlashes);
  form.Open();
  form.MarkFilePathBox = "typed by hand.mrk";
  form.LongitudeBox = "10";
  form.AcceptMarkFile();
  EXPECT_EQ(handed.accepted, std::vector<std::string>{"typed by hand.mrk"});
  EXPECT_EQ(handed.closes, 1);
  EXPECT_EQ(state.Place.Longitude, 140);
  EXPECT_FALSE(fs::exists(work.Path() / kSettingsFileName));
}

// Opening still works when the store's folder is missing; only the save fails. It then calls the
// end hook alone, so the path is not handed on and the dialog is not closed through its own hook.
TEST(SettingsFormTest, UnwritableSettingsFileEndsTheProgram) {
  TempDir work;
  ObservingStore store = DefaultSettings("markfile.mrk", work.Path() / "no such directory");
  CollectedMessages messages;
  Handed handed;
  SettingsForm form(store, messages, handed.Hooks(), kSlashes);
  form.Open();
  form.SaveSettings();
  EXPECT_EQ(handed.ends, 1);
  EXPECT_TRUE(handed.accepted.empty());
  EXPECT_EQ(handed.closes, 0);
  ASSERT_EQ(messages.All().size(), 1u);
  EXPECT_NE(messages.All()[0].find(kSettingsFileName), std::string::npos) << messages.All()[0];
}

// A quoted item ends at its next quote, and a bare one loses its outer spaces and ends at a comma
// or line break. A name with inner quotes can therefore be kept only if it also survives as a bare
// item: my "best" marks.mrk does, but a comma, a leading quote, a trailing space or a line break
// rules it out.
TEST(SettingsFormTest, MarkFileNamesReadBackOrAreRefusedBeforeAnythingChanges) {
  const struct {
    const char* name;
    bool kept;
  } cases[] = {{"my \"best\" marks.mrk", true},   {"C:\\sky, 2\\my marks.mrk", true},
               {"my \"best\", marks.mrk", false}, {"\"quoted\".mrk", false},
               {"end quote\" ", false},           {"two\"\r\nlines", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir work;
    // A complete older file is in place first, so that a refused save can be shown to leave its
    // bytes as they were.
    const fs::path file =
        work.Write(kSettingsFileName, "140\r\n35\r\nold.mrk\r\n.7\r\n.7\r\n.5\r\n");
    ObservingStore store = DefaultSettings("old.mrk", work.Path());
    ObservingState& state = store.State();
    CollectedMessages messages;
    Handed handed;
    SettingsForm form(store, messages, handed.Hooks(), kSlashes);
    form.Open();
    form.MarkFilePathBox = c.name;
    // A valid change beside the name. If the name is refused, the state must still say 140, which
    // shows that the name is checked before anything is stored.
    form.LongitudeBox = "10";
    form.SaveSettings();
    // A name that cannot be kept is something the user can correct, so it must not end the program
    // as an unwritable file does.
    EXPECT_EQ(handed.ends, 0);
    if (c.kept) {
      EXPECT_TRUE(messages.All().empty());
      const auto read = ReadSettingsFile(file, messages);
      ASSERT_TRUE(read.has_value());
      EXPECT_EQ(read->MarkFileName, c.name);
      EXPECT_EQ(handed.closes, 1);
    } else {
      ASSERT_EQ(messages.All().size(), 1u);
      EXPECT_NE(messages.All()[0].find("cannot be kept in KESTRAV.INI"), std::string::npos)
          << messages.All()[0];
      EXPECT_EQ(ReadBytes(file), "140\r\n35\r\nold.mrk\r\n.7\r\n.7\r\n.5\r\n");
      EXPECT_EQ(state.Place.Longitude, 140);
      EXPECT_EQ(handed.closes, 0);
      EXPECT_TRUE(handed.accepted.empty());
    }
  }
}

}  // namespace
}  // namespace kestrava
