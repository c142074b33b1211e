/*
 * Checks the settings file's text format and the way the file is read and replaced on disk. Values
 * leave a Settings record through SettingsFileText or WriteSettingsFile and come back through
 * ParseSettingsText or ReadSettingsFile, while problems are collected as text in a
 * CollectedMessages. The parsing tests pass strings straight in; the disk tests work in temporary
 * directories and look at the bytes, the mode or the number of directory entries after a save.
 * Some failing saves depend on process-wide limits or on the user id, so there the order of
 * setting up, saving and restoring matters.
 */
#include "catalog/settings_file.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "catalog/observing_state.h"
#include "catalog/temp_dir.h"
#include "common/number_text.h"

namespace kestrava {
namespace {

// The values go in by position: longitude, latitude, mark file name, zoom step, frame width, frame
// height. Several tests spell out the bytes these values produce, so a change here must be made
// there too.
Settings Defaults() {
  return Settings{140, 35, "markfile.mrk", 0.7, 0.7, 0.5f};
}

// The height is held in single precision and needs the float comparison; the other numbers are
// doubles. The checks are EXPECTs, so one run shows all the fields that differ.
void ExpectSameSettings(const Settings& a, const Settings& b) {
  EXPECT_DOUBLE_EQ(a.Longitude, b.Longitude);
  EXPECT_DOUBLE_EQ(a.Latitude, b.Latitude);
  EXPECT_EQ(a.MarkFileName, b.MarkFileName);
  EXPECT_DOUBLE_EQ(a.ZoomDownFactor, b.ZoomDownFactor);
  EXPECT_DOUBLE_EQ(a.CcdFrameWidth, b.CcdFrameWidth);
  EXPECT_FLOAT_EQ(a.CcdFrameHeight, b.CcdFrameHeight);
}

// A number that is not negative gets a space where the minus sign would stand, and a zero before
// the decimal point is dropped: 0.7 becomes " .7" and -1.25 stays "-1.25". An empty name is still
// written as a pair of quotes, so the file keeps its six items.
TEST(SettingsFileText, WritesSixCrLfLines) {
  EXPECT_EQ(SettingsFileText(Defaults()),
            " 140\r\n 35\r\n\"markfile.mrk\"\r\n .7\r\n .7\r\n .5\r\n");
  // The dialog example: fields 140, 35, .7, .5 and zoom step .5.
  EXPECT_EQ(SettingsFileText(Settings{140, 35, "m.mrk", 0.5, 0.7, 0.5f}),
            " 140\r\n 35\r\n\"m.mrk\"\r\n .5\r\n .7\r\n .5\r\n");
  // The height has seven digits, not the nine that show its binary error.
  EXPECT_EQ(SettingsFileText(Settings{-1.25, 1, "", 1, 1e-7, 0.3f}),
            "-1.25\r\n 1\r\n\"\"\r\n 1\r\n 1E-07\r\n .3\r\n");
}

// Lines may end in CR LF, LF or CR, and a comma separates items as well. Quotes protect commas and
// line breaks inside a name, and text after the closing quote is dropped up to the line end. Bare
// names lose their outer spaces, and an empty line in third place is an empty name. A "d" marks an
// exponent like "E", so "2d-1" is 0.2.
TEST(ParseSettingsText, AcceptsEveryItemFormAndLineEnd) {
  struct Case {
    const char* text;
    Settings expected;
  } cases[] = {
      {" 140\r\n 35\r\n\"markfile.mrk\"\r\n .7\r\n .7\r\n .5\r\n", Defaults()},
      {"140\n35\nmarkfile.mrk\n.7\n.7\n.5", Defaults()},
      {"140\r35\rmarkfile.mrk\r.7\r.7\r.5\r", Defaults()},
      {"  12.5  \r\n-3\n  spaced name.mrk  \r.7\r\n1.4E+2\n2d-1\r\n",
       Settings{12.5, -3, "spaced name.mrk", 0.7, 140, 0.2f}},
      {"140,35,\"C:\\sky, 2\\my marks.mrk\",.8,.7,.5\r\n",
       Settings{140, 35, "C:\\sky, 2\\my marks.mrk", 0.8, 0.7, 0.5f}},
      {"140\r\n35\r\n  \"a.mrk\" ignored\r\n.7,.7\r\n.5\r\n",
       Settings{140, 35, "a.mrk", .7, .7, .5f}},
      {"140\r\n35\r\n\"two\r\nlines\"\r\n.7\r\n.7\r\n.5\r\n",
       Settings{140, 35, "two\r\nlines", .7, .7, .5f}},
      {"140\r\n35\r\n\r\n.7\r\n.7\r\n.5\r\n", Settings{140, 35, "", .7, .7, .5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CollectedMessages messages;
    const std::optional<Settings> settings = ParseSettingsText(c.text, "KESTRAV.INI", messages);
    // An ASSERT, because the next line dereferences the optional. It leaves the whole test, so
    // later cases do not run after a failure here.
    ASSERT_TRUE(settings.has_value());
    ExpectSameSettings(*settings, c.expected);
    EXPECT_TRUE(messages.All().empty());
  }
}

// A zoom step outside .5 to 1 is moved to the nearer limit and not refused, unlike a longitude or
// latitude out of range: ".3" and "-1" become 0.5, "7" becomes 1.
TEST(ParseSettingsText, KeepsTheZoomStepWhereTheChartCanDivideByIt) {
  struct Case {
    const char* item;
    double step;
  } cases[] = {{"0", 0.5}, {".3", 0.5}, {"-1", 0.5}, {".5", 0.5}, {".8", 0.8}, {"1", 1}, {"7", 1}};
  for (const Case& c : cases) {
    CollectedMessages messages;
    // The case goes in as item 4. The other five items are valid, so the text always parses.
    const std::string text = std::string("1\n1\nm\n") + c.item + "\n1\n1\n";
    EXPECT_DOUBLE_EQ(ParseSettingsText(text, "KESTRAV.INI", messages)->ZoomDownFactor, c.step)
        << c.item;
  }
}

TEST(ParseSettingsText, ReportsAShortFileOrABadNumberOnce) {
  struct Case {
    const char* text;
    const char* message;
  } cases[] = {
      {"", "KESTRAV.INI: the file ends before item 1, the longitude"},
      {"   \r\n", "KESTRAV.INI, line 1: \"\" is not a number (the longitude)"},
      {"140\r\n35\r\n\"m\"\r\n.7\r\n.7\r\n", "ends before item 6, the camera frame height"},
      {"140\r\n35\r\n\"m", "ends before item 4, the zoom step"},
      {"140\r\n35\r\n\"m\"\r\nabc\r\n.7\r\n.5\r\n", "KESTRAV.INI, line 4: \"abc\" is not a number"},
      {"140\r\n\r\nm\r\n.7\r\n.7\r\n.5\r\n", "KESTRAV.INI, line 2: \"\" is not a number"},
      {"1 2\nx", "KESTRAV.INI, line 1: \"1 2\" is not a number (the longitude)"},
      {"1\r2\r\"m\"\r.7\r.7\r.5x", "line 6: \".5x\" is not a number (the camera frame height)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    CollectedMessages messages;
    EXPECT_FALSE(ParseSettingsText(c.text, "KESTRAV.INI", messages).has_value());
    ASSERT_EQ(messages.All().size(), 1u);
    EXPECT_NE(messages.All()[0].find(c.message), std::string::npos) << messages.All()[0];
  }
}

// The second text is split into two literals because a hex escape takes in all hex digits that
// follow: written together, "\xBF35" would be one oversized escape. In the first text the space
// ends the escape.
TEST(ParseSettingsText, SkipsAByteOrderMarkBeforeTheFirstItem) {
  CollectedMessages messages;
  const auto settings =
      ParseSettingsText("\xEF\xBB\xBF 140\r\n 35\r\n\"markfile.mrk\"\r\n .7\r\n .7\r\n .5\r\n",
                        "KESTRAV.INI", messages);
  ASSERT_TRUE(settings.has_value()) << (messages.All().empty() ? "" : messages.All()[0]);
  ExpectSameSettings(*settings, Defaults());
  // Only at the start: the same bytes inside an item are no number.
  EXPECT_FALSE(ParseSettingsText("140\r\n\xEF\xBB\xBF"
                                 "35\r\nm\r\n.7\r\n.7\r\n.5\r\n",
                                 "KESTRAV.INI", messages)
                   .has_value());
}

// Both limits belong to the range, so -180, 360, -90 and 90 pass. Longitudes may thus be given as
// west negative or as 0 to 360. The message names the line of the bad item and shows the number as
// read, not as typed: "1E3" is reported as 1000.
TEST(ParseSettingsText, KeepsThePlaceWithinItsRange) {
  struct Case {
    const char* longitude;
    const char* latitude;
    const char* message;  // empty when the place is accepted
  } cases[] = {
      {"-74", "40.7", ""},
      {"-180", "-90", ""},
      {"360", "90", ""},
      {"0", "0", ""},
      {"140", "100", "KESTRAV.INI, line 2: the latitude 100 is outside -90..90 degrees"},
      {"140", "-90.5", "the latitude -90.5 is outside"},
      {"-180.5", "35", "KESTRAV.INI, line 1: the longitude -180.5 is outside -180..360 degrees"},
      {"1E3", "35", "the longitude 1000 is outside"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.latitude);
    CollectedMessages messages;
    const std::string text =
        std::string(c.longitude) + "\r\n" + c.latitude + "\r\nm\r\n.7\r\n.7\r\n.5\r\n";
    const auto settings = ParseSettingsText(text, "KESTRAV.INI", messages);
    if (*c.message == '\0') {
      ASSERT_TRUE(settings.has_value());
      // The expected value comes from the same text through ReadSettingsNumber, so an exact
      // comparison is right here.
      EXPECT_EQ(settings->Longitude, *ReadSettingsNumber(c.longitude));
      EXPECT_EQ(settings->Latitude, *ReadSettingsNumber(c.latitude));
      EXPECT_TRUE(messages.All().empty());
      continue;
    }
    EXPECT_FALSE(settings.has_value());
    ASSERT_EQ(messages.All().size(), 1u);
    EXPECT_NE(messages.All()[0].find(c.message), std::string::npos) << messages.All()[0];
  }
}

// Two different failures: "KESTRAV.INI" does not exist, while "folder" is a directory, which Linux
// lets a program open for reading and refuses only when it reads. Both must give one message and
// no settings.
TEST(ReadSettingsFile, ReportsAFileThatCannotBeRead) {
  TempDir dir;
  std::filesystem::create_directory(dir.Path() / "folder");
  for (const char* name : {"KESTRAV.INI", "folder"}) {
    CollectedMessages messages;
    EXPECT_FALSE(ReadSettingsFile(dir.Path() / name, messages).has_value());
    ASSERT_EQ(messages.All().size(), 1u);
    EXPECT_NE(messages.All()[0].find(name), std::string::npos) << messages.All()[0];
    EXPECT_NE(messages.All()[0].find("cannot be read"), std::string::npos) << messages.All()[0];
  }
}

TEST(WriteSettingsFile, WrittenFileReadsBackToTheSameValues) {
  TempDir dir;
  const std::filesystem::path file = dir.Path() / "KESTRAV.INI";
  // All three records go to the same path, so the second and third saves also replace an existing
  // file. The zoom steps lie within .5 to 1, since reading would otherwise change them and the
  // comparison would fail.
  for (const Settings& settings :
       {Defaults(), Settings{-12.345678901234, 89.5, "C:\\a, b\\c.mrk", 1, 1e20, 1.25e-6f},
        Settings{0.5, -0.5, "say \"hi\".mrk", 0.6, 0, 123456.7f}}) {
    CollectedMessages messages;
    ASSERT_TRUE(WriteSettingsFile(file, settings, messages));
    const std::optional<Settings> read = ReadSettingsFile(file, messages);
    ASSERT_TRUE(read.has_value());
    ExpectSameSettings(*read, settings);
    EXPECT_TRUE(messages.All().empty());
  }
  // Nothing but the settings file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                          std::filesystem::directory_iterator()),
            1);
}

// Takes the defaults through the shared state and back: TakeSettings spreads them over the state
// and SettingsOf gathers them again. A field lost or swapped on the way would change the bytes
// compared at the end.
TEST(WriteSettingsFile, DefaultsMatchTheShippedFileAndPassThroughTheObservingState) {
  TempDir dir;
  CollectedMessages messages;
  ObservingState state;
  TakeSettings(Defaults(), state);
  EXPECT_EQ(state.Display.MarkFileName, "markfile.mrk");
  ASSERT_TRUE(WriteSettingsFile(dir.Path() / "KESTRAV.INI", SettingsOf(state), messages));
  EXPECT_EQ(ReadBytes(dir.Path() / "KESTRAV.INI"),
            " 140\r\n 35\r\n\"markfile.mrk\"\r\n .7\r\n .7\r\n .5\r\n");
}

TEST(WriteSettingsFile, KeepsTheOldFilesPermissions) {
  TempDir dir;
  const std::filesystem::path file = dir.Write("KESTRAV.INI", "old");
  // 0640 is set explicitly because the mode of a new file depends on the umask, commonly giving
  // 0644. A save that let the replacement keep its own fresh mode would show up here.
  std::filesystem::permissions(file, std::filesystem::perms(0640));
  CollectedMessages messages;
  ASSERT_TRUE(WriteSettingsFile(file, Defaults(), messages));
  EXPECT_EQ(std::filesystem::status(file).permissions(), std::filesystem::perms(0640));
}

// The reason may be the system's error text or the program's own. The ASSERT leaves only this
// helper, not the calling test, but it still protects the index below.
void ExpectOneSaveMessage(const CollectedMessages& messages, const char* reason) {
  ASSERT_EQ(messages.All().size(), 1u);
  EXPECT_NE(messages.All()[0].find("KESTRAV.INI: cannot be saved: "), std::string::npos)
      << messages.All()[0];
  EXPECT_NE(messages.All()[0].find(reason), std::string::npos) << messages.All()[0];
}

// Saving does not create missing directories; it fails with the system's text for the missing
// path.
TEST(WriteSettingsFile, ReportsADirectoryThatDoesNotExist) {
  TempDir dir;
  CollectedMessages messages;
  EXPECT_FALSE(WriteSettingsFile(dir.Path() / "absent" / "KESTRAV.INI", Defaults(), messages));
  ExpectOneSaveMessage(messages, "No such file or directory");
}

// A write that fails halfway, as on a full disk, must leave the old file whole.
// The file size limit stops writes even for root.
TEST(WriteSettingsFile, FailedWriteLeavesTheOldFileIntact) {
  TempDir dir;
  const std::string old = " 1\r\n 2\r\n\"old.mrk\"\r\n .5\r\n 1\r\n 1\r\n";
  const std::filesystem::path file = dir.Write("KESTRAV.INI", old);
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Only the soft limit is lowered. The copied hard limit stays, so the process may raise the soft
  // one again without being root. The new text is 42 bytes long, so a limit of 10 stops the write
  // partway.
  rlimit small = saved;
  small.rlim_cur = 10;
  // Going over the limit raises SIGXFSZ, whose default action ends the process. With the signal
  // ignored the write fails with an error instead, so this must come before the limit is set.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  CollectedMessages messages;
  // The result is kept and checked only after the limit and the handler are restored. A failing
  // ASSERT here would leave the test with the limit still on, and the test's own output to a file
  // could be cut off too.
  const bool saved_ok = WriteSettingsFile(file, Defaults(), messages);
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);

  EXPECT_FALSE(saved_ok);
  ExpectOneSaveMessage(messages, "File too large");
  EXPECT_EQ(ReadBytes(file), old);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                          std::filesystem::directory_iterator()),
            1);
}

// Runs a save as an ordinary user: permission bits do not stop root, so a
// test run as root saves from a child process that has given root up. Returns
// the save's result and its messages joined.
std::pair<bool, std::string> SaveAsOrdinaryUser(const std::filesystem::path& file) {
  // Shared by the direct path and the child process. The messages are joined into one string
  // because the child's objects live in its own memory and only bytes can cross the pipe.
  auto save = [&] {
    CollectedMessages messages;
    const bool saved = WriteSettingsFile(file, Defaults(), messages);
    std::string joined;
    for (const std::string& m : messages.All()) joined += m + "\n";
    return std::make_pair(saved, joined);
  };
  if (::geteuid() != 0) return save();
  int pipeEnds[2];
  // Trouble in the set-up is returned as a successful save. The caller expects a refusal, so its
  // test fails and prints this text instead of passing unnoticed.
  if (::pipe(pipeEnds) != 0) return {true, "no pipe"};
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(pipeEnds[0]);
    // The group goes first: once the user id is no longer root, the process may not change its
    // group freely.
    const bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0;
    const auto [saved, text] = dropped ? save() : std::make_pair(true, std::string("still root"));
    // The first character carries the result and the rest is the message text, which the parent
    // takes apart in the same way.
    const std::string report = (saved ? "1" : "0") + text;
    // _exit leaves without running exit handlers or flushing stdio buffers copied from the parent,
    // so the child cannot repeat test output or go on with the other tests.
    if (::write(pipeEnds[1], report.data(), report.size()) < 0) ::_exit(2);
    ::_exit(0);
  }
  ::close(pipeEnds[1]);
  std::string report;
  char buffer[512];
  // read returns 0 only when no write end is open, which is why the parent closed its own just
  // above. Reading before waitpid also keeps a child with a long report from blocking on a full
  // pipe while the parent waits for it.
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, n);
  ::close(pipeEnds[0]);
  ::waitpid(child, nullptr, 0);
  if (report.empty()) return {true, "no report"};
  return {report[0] == '1', report.substr(1)};
}

TEST(WriteSettingsFile, ReadOnlyPlacesLeaveTheOldFileIntact) {
  // A directory that may not be written, and a settings file the user made
  // read-only in a directory that may: neither is replaced.
  struct Case {
    const char* name;
    std::filesystem::perms directory;
    std::filesystem::perms file;
  } cases[] = {{"read-only directory", std::filesystem::perms(0555), std::filesystem::perms(0644)},
               {"read-only file", std::filesystem::perms(0777), std::filesystem::perms(0444)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::filesystem::path file = dir.Write("KESTRAV.INI", "old");
    std::filesystem::permissions(file, c.file);
    std::filesystem::permissions(dir.Path(), c.directory);
    const auto [saved, messages] = SaveAsOrdinaryUser(file);
    EXPECT_FALSE(saved);
    EXPECT_NE(messages.find("KESTRAV.INI: cannot be saved: Permission denied"), std::string::npos)
        << messages;
    EXPECT_EQ(ReadBytes(file), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()),
                            std::filesystem::directory_iterator()),
              1);
  }
}

TEST(WriteSettingsFile, SavesThroughASymbolicLinkToItsTarget) {
  // A link to a link, relative and absolute, to a file in another directory.
  TempDir dir;
  std::filesystem::create_directory(dir.Path() / "real");
  const std::filesystem::path target = dir.Write("real/settings.ini", "old");
  // A relative target is resolved from the directory that holds the link. "middle" lies beside
  // "real", so the path works from there but not from "work", where the chain begins.
  std::filesystem::create_symlink("real/settings.ini", dir.Path() / "middle");
  std::filesystem::create_directory(dir.Path() / "work");
  const std::filesystem::path link = dir.Path() / "work" / "KESTRAV.INI";
  std::filesystem::create_symlink(dir.Path() / "middle", link);
  CollectedMessages messages;
  ASSERT_TRUE(WriteSettingsFile(link, Defaults(), messages));
  // Moving a new file onto the link would turn it into a plain file and leave the target old. Both
  // links must survive and the new bytes must be in the target.
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_TRUE(std::filesystem::is_symlink(dir.Path() / "middle"));
  EXPECT_EQ(ReadBytes(target), SettingsFileText(Defaults()));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path() / "work"),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(WriteSettingsFile, KeepsAReadOnlyFileForEveryUserAndRefusesUnreadableNames) {
  // Run in this process, so as root when the tests run as root: the mode bits
  // decide, not the user's power to override them.
  TempDir dir;
  const std::filesystem::path readOnly = dir.Write("KESTRAV.INI", "old");
  std::filesystem::permissions(readOnly, std::filesystem::perms(0444));
  CollectedMessages messages;
  EXPECT_FALSE(WriteSettingsFile(readOnly, Defaults(), messages));
  EXPECT_EQ(ReadBytes(readOnly), "old");
  ExpectOneSaveMessage(messages, "Permission denied");

  // A fresh directory with a writable file, so that only the name can be the reason for the
  // refusal.
  TempDir other;
  const std::filesystem::path writable = other.Write("KESTRAV.INI", "old");
  Settings badName = Defaults();
  // The inner quotes would end a quoted item early, and the comma would split a bare one, so
  // neither form can hold this name.
  badName.MarkFileName = "my \"best\", marks.mrk";
  CollectedMessages nameMessages;
  EXPECT_FALSE(WriteSettingsFile(writable, badName, nameMessages));
  EXPECT_EQ(ReadBytes(writable), "old");
  ExpectOneSaveMessage(nameMessages, "cannot be kept in KESTRAV.INI");
}

}  // namespace
}  // namespace kestrava
