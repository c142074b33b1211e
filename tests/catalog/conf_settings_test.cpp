/*
 * Takes settings text to a ConfSettings and back, and checks both ways along with the messages
 * they give. ParseConfText reads a string and ReadConfFile a file in a temporary folder; faults go
 * to a CollectedMessages, while the settings returned hold defaults where a value could not be
 * used. WriteConfFile merges settings into whatever text the file already has, so the tests on
 * saving compare the bytes of the file as well as the values read back. A collector is often
 * shared by several calls in a test, so its messages add up in the order of the calls.
 */
#include "catalog/conf_settings.h"

#include <gtest/gtest.h>

#include "catalog/settings_file.h"
#include "catalog/temp_dir.h"

namespace kestrava {
namespace {

// A missing file is an ordinary case, not a fault: both reads share one collector, and the check
// at the end wants it empty.
TEST(ConfSettings, MissingFileAndMissingKeysTakeTheDefaults) {
  TempDir dir;
  CollectedMessages messages;
  const ConfSettings none = ReadConfFile(dir.Path() / kConfFileName, messages);
  EXPECT_EQ(none.PlaceName, "");
  EXPECT_EQ(none.ElevationMetres, 0);
  EXPECT_EQ(none.Zone, "") << "the computer's own zone";
  EXPECT_EQ(none.Method, SkyMethod::True);
  EXPECT_EQ(none.Telescope.Host, "localhost");
  EXPECT_EQ(none.Telescope.Port, 7624);
  EXPECT_EQ(none.Telescope.Mount, "") << "the first mount of the server";
  const ConfSettings some = ReadConfFile(dir.Write(kConfFileName, "zone = UTC+09:00\n"), messages);
  EXPECT_EQ(some.Zone, "UTC+09:00");
  EXPECT_EQ(some.PlaceName, "");
  EXPECT_TRUE(messages.All().empty());
}

TEST(ConfSettings, ReadsEveryKey) {
  CollectedMessages messages;
  // The first four lines end in CR LF and the rest in LF alone. The text values are compared
  // exactly, so a carriage return left on "America/Sao_Paulo" would fail here.
  const ConfSettings s = ParseConfText(
      "place = São Paulo\r\nelevation = 760.5\r\nzone = America/Sao_Paulo\r\nmethod = classic\r\n"
      "telescope_host = 192.168.1.20\ntelescope_port = 7625\ntelescope_mount = EQMod Mount\n"
      "telescope_camera = CCD Simulator\nhorizon_dip_deg = 0.5\n",
      "kestrava.conf", messages);
  EXPECT_EQ(s.Telescope.Host, "192.168.1.20");
  EXPECT_EQ(s.Telescope.Port, 7625);
  EXPECT_EQ(s.Telescope.Mount, "EQMod Mount");
  EXPECT_EQ(s.Telescope.Camera, "CCD Simulator");
  EXPECT_EQ(s.PlaceName, "São Paulo");
  EXPECT_EQ(s.ElevationMetres, 760.5);
  EXPECT_EQ(s.Zone, "America/Sao_Paulo");
  EXPECT_EQ(s.Method, SkyMethod::Classic);
  EXPECT_EQ(s.HorizonDipDeg, 0.5);
  EXPECT_TRUE(messages.All().empty());
}

TEST(ConfSettings, UnreadableValuesAreNamedAndTakeTheDefault) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"elevation = 12,5",
       "kestrava.conf: the elevation \"12,5\" is not a number; the default is used"},
      {"elevation = 34 m",
       "kestrava.conf: the elevation \"34 m\" is not a number; the default is used"},
      {"elevation = nan",
       "kestrava.conf: the elevation \"nan\" is not a number; the default is used"},
      {"elevation =", "kestrava.conf: the elevation \"\" is not a number; the default is used"},
      {"elevation = 9001",
       "kestrava.conf: the elevation \"9001\" lies outside -500 to 9000; the default is used"},
      {"horizon_dip_deg = 6",
       "kestrava.conf: the horizon_dip_deg \"6\" lies outside 0 to 5; the default is used"},
      {"horizon_dip_deg = -0.5",
       "kestrava.conf: the horizon_dip_deg \"-0.5\" lies outside 0 to 5; the default is used"},
      {"method = TRUE",
       "kestrava.conf: the method \"TRUE\" is neither classic nor true; the default is used"},
      {"telescope_port = 7624.5",
       "kestrava.conf: the telescope_port \"7624.5\" is not a whole number; the default is used"},
      {"telescope_port = 0",
       "kestrava.conf: the telescope_port \"0\" lies outside 1 to 65535; the default is used"},
      {"\nplace Berlin", "kestrava.conf: line 2 is not of the form \"key = value\" and is ignored"},
  };
  for (const Case& c : cases) {
    CollectedMessages messages;
    const ConfSettings s = ParseConfText(c.text, "kestrava.conf", messages);
    // The four fields are checked in each case, whichever key was at fault, so a refused value may
    // neither be stored nor disturb another field.
    EXPECT_EQ(s.ElevationMetres, 0);
    EXPECT_EQ(s.HorizonDipDeg, 0);
    EXPECT_EQ(s.Method, SkyMethod::True);
    EXPECT_EQ(s.Telescope.Port, 7624);
    // This must stop the test when it fails, since the next line takes the first message.
    ASSERT_EQ(messages.All().size(), 1u) << c.text;
    EXPECT_EQ(messages.All()[0], c.message);
  }
}

// "telescope host" with a space is not the key telescope_host, so its line is one the reader does
// not know. It has to survive the save, and reading it back must give no message either.
TEST(ConfSettings, SaveKeepsUnknownKeysAndCommentsAndReadsBack) {
  TempDir dir;
  const auto file =
      dir.Write(kConfFileName, "# my telescope\ntelescope host = scope.local\nplace = Old\n");
  ConfSettings s;
  s.PlaceName = "Reykjavík";
  // -12.25 and 0.25 have exact binary values and few decimals, so the values read back can be
  // compared without a tolerance.
  s.ElevationMetres = -12.25;
  s.Zone = "Atlantic/Reykjavik";
  s.Method = SkyMethod::Classic;
  s.HorizonDipDeg = 0.25;
  CollectedMessages messages;
  ASSERT_TRUE(WriteConfFile(file, s, messages));
  const std::string text = ReadBytes(file);
  // The new place stands on the third line, where the old one stood. Only the beginning is
  // compared, as keys the file lacked may follow.
  EXPECT_TRUE(text.starts_with("# my telescope\ntelescope host = scope.local\nplace = Reykjavík\n"))
      << text;
  const ConfSettings back = ReadConfFile(file, messages);
  EXPECT_EQ(back.PlaceName, s.PlaceName);
  EXPECT_EQ(back.ElevationMetres, s.ElevationMetres);
  EXPECT_EQ(back.Zone, s.Zone);
  EXPECT_EQ(back.Method, s.Method);
  EXPECT_EQ(back.HorizonDipDeg, s.HorizonDipDeg);
  EXPECT_TRUE(messages.All().empty());
  // A second save of the same settings changes no byte.
  ASSERT_TRUE(WriteConfFile(file, s, messages));
  EXPECT_EQ(ReadBytes(file), text);
}

TEST(ConfSettings, FirstSaveWritesADocumentedFileWithEveryKey) {
  TempDir dir;
  CollectedMessages messages;
  ASSERT_TRUE(WriteConfFile(dir.Path() / kConfFileName, ConfSettings{}, messages));
  const std::string text = ReadBytes(dir.Path() / kConfFileName);
  // The line break on either side makes each text match a whole line: "\nzone =\n" finds an empty
  // value only if nothing, not even a space, follows the equals sign.
  for (const char* line :
       {"\nplace =\n", "\nelevation = 0\n", "\nhorizon_dip_deg = 0\n", "\nzone =\n",
        "\nmethod = true\n", "# The place's height above sea level, in metres.\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line;
  }
  EXPECT_TRUE(text.starts_with("# Kestrava's settings beside KESTRAV.INI"));
}

// Taken as part of the first key, the three bytes of the mark would make "zone" an unknown key,
// and the zone would stay at its default. The save puts the mark back in front and ends the lines
// with LF, though the file came with CR LF.
TEST(ConfSettings, AByteOrderMarkBeforeTheFirstKeyIsSkippedAndKept) {
  TempDir dir;
  const auto file = dir.Write(kConfFileName, "\xEF\xBB\xBFzone = Asia/Tokyo\r\nplace = Tokyo\r\n");
  CollectedMessages messages;
  ConfSettings s = ReadConfFile(file, messages);
  EXPECT_EQ(s.Zone, "Asia/Tokyo");
  EXPECT_EQ(s.PlaceName, "Tokyo");
  EXPECT_TRUE(messages.All().empty());
  s.Zone = "Asia/Seoul";
  ASSERT_TRUE(WriteConfFile(file, s, messages));
  EXPECT_TRUE(ReadBytes(file).starts_with("\xEF\xBB\xBFzone = Asia/Seoul\nplace = Tokyo\n"))
      << ReadBytes(file);
}

// A save writes the keys whose values changed; every other line, one the
// reader refused among them, stays as the user wrote it.
TEST(ConfSettings, ASaveKeepsTheTextOfEveryValueItDoesNotChange) {
  TempDir dir;
  // 1e308 lies outside the range for an elevation and "maybe" is refused too, hence two messages.
  // 1.50 and 07625 are accepted, but formatting the numbers anew could give 1.5 and 7625, so a
  // needless rewrite would show.
  const std::string kept =
      "elevation = 1e308\nfocal_factor = 1.50\nnight_mode = maybe\ntelescope_port = 07625\n";
  const auto file = dir.Write(kConfFileName, kept + "place = Old\n");
  CollectedMessages messages;
  ConfSettings s = ReadConfFile(file, messages);
  EXPECT_EQ(messages.All().size(), 2u) << "the elevation and the night mode";
  // The settings hold the default elevation while the file still says 1e308. That difference comes
  // from the refusal, not from a change, so the save must leave the line alone.
  s.PlaceName = "New";
  ASSERT_TRUE(WriteConfFile(file, s, messages));
  EXPECT_TRUE(ReadBytes(file).starts_with(kept + "place = New\n")) << ReadBytes(file);
  // A refused value the settings change is written.
  s.ElevationMetres = 120;
  ASSERT_TRUE(WriteConfFile(file, s, messages));
  EXPECT_TRUE(ReadBytes(file).starts_with("elevation = 120\nfocal_factor = 1.50\n"))
      << ReadBytes(file);
}

TEST(ConfSettings, ALoopOfLinksIsNamedWhenReadAndNotSavedOver) {
  TempDir dir;
  const auto file = dir.Path() / kConfFileName;
  // The two links name each other, with targets relative to their own folder, so following either
  // never reaches a file. Unlike a missing file, this must be reported.
  std::filesystem::create_symlink("other.conf", file);
  std::filesystem::create_symlink(kConfFileName, dir.Path() / "other.conf");
  CollectedMessages messages;
  const ConfSettings s = ReadConfFile(file, messages);
  EXPECT_EQ(s.Zone, "");
  ASSERT_EQ(messages.All().size(), 1u);
  EXPECT_EQ(messages.All()[0], file.string() +
                                   ": cannot be read: Too many levels of symbolic links; the "
                                   "defaults are used");
  // The collector still holds the message of the read, so the one from the save is the second.
  EXPECT_FALSE(WriteConfFile(file, s, messages));
  ASSERT_EQ(messages.All().size(), 2u);
  EXPECT_EQ(messages.All()[1], file.string() +
                                   ": cannot be read, so it is not saved: Too many levels of "
                                   "symbolic links");
  // is_symlink looks at the link itself and does not follow it into the loop. A save that put a
  // plain file in its place would fail here, and one that changed its target fails on the next
  // line.
  EXPECT_TRUE(std::filesystem::is_symlink(file));
  EXPECT_EQ(std::filesystem::read_symlink(file), "other.conf");
}

TEST(ConfSettings, AFailedSaveIsReportedAndLeavesKestravIniAlone) {
  TempDir dir;
  const std::string ini = " 139.5\r\n 35.5\r\n\"markfile.mrk\"\r\n .7\r\n 2\r\n 1.5\r\n";
  dir.Write(kSettingsFileName, ini);
  CollectedMessages messages;
  // The parent folder was never made, so no file can be created there, whatever rights the test
  // runs with.
  const auto nowhere = dir.Path() / "missing-folder" / kConfFileName;
  EXPECT_FALSE(WriteConfFile(nowhere, ConfSettings{}, messages));
  ASSERT_EQ(messages.All().size(), 1u);
  // Only the file name and the fixed words are compared; the reason after them is left open.
  EXPECT_TRUE(messages.All()[0].starts_with(nowhere.string() + ": cannot be saved: "));
  EXPECT_EQ(ReadBytes(dir.Path() / kSettingsFileName), ini);
  EXPECT_FALSE(std::filesystem::exists(nowhere));
}

}  // namespace
}  // namespace kestrava
