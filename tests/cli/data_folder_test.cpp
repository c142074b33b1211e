// The folder the window uses, made by scripts/prepare-workdir from the one
// list of the shipped files, data/FILES, and read by every command without
// --dir.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli/cli_fixture.h"

namespace kestrava {
namespace {

namespace fs = std::filesystem;

// The fixture's temporary root stands in for the user's data home, so the folder the script
// prepares there is the one the positions command reads without --dir.
class DataFolder : public CliFixture {
 protected:
  DataFolder() : CliFixture("positions") {}

  // prepare-workdir as the launchers run it, for the fixture's home.
  int Prepare() const {
    // The variable is set for this one command only, and the single quotes keep paths with spaces
    // whole in the shell.
    const std::string command = "XDG_DATA_HOME='" + temp_.Root().string() + "' '" +
                                KESTRAVA_TESTS_DIR "/../scripts/prepare-workdir' '" +
                                KESTRAVA_DATA_DIR "' >/dev/null";
    // This is the raw wait status, not the exit code, but it is 0 exactly when the script ended
    // with 0.
    return std::system(command.c_str());
  }
};

TEST_F(DataFolder, ThePreparedFolderLinksTheCataloguesKeepsTheUsersSettingsAndIsReadByDefault) {
  // Written before the script runs, with CR LF line ends, so that the comparison of bytes below
  // shows the file neither replaced nor rewritten. Its first two lines must come back as the
  // longitude and latitude of the positions.
  const std::string own = "13.4\r\n52.52\r\n\"my.mrk\"\r\n.7\r\n.7\r\n.5\r\n";
  temp_.Write("KESTRAV.INI", own);
  ASSERT_EQ(Prepare(), 0);
  ASSERT_EQ(Prepare(), 0) << "a second start changes nothing";

  std::ifstream list(fs::path(KESTRAVA_DATA_DIR) / "FILES");
  std::string use, name, constant;
  int linked = 0;
  for (std::string line; std::getline(list, line);) {
    if (line.empty() || line[0] == '#') continue;
    // The first word of a line says how the file reaches the folder: link, first, or copy.
    std::istringstream(line) >> use >> name >> constant;
    SCOPED_TRACE(name);
    const fs::path shipped = fs::path(KESTRAVA_DATA_DIR) / name;
    ASSERT_TRUE(fs::is_regular_file(shipped)) << "listed but not shipped";
    if (use == "link") {
      ASSERT_TRUE(fs::is_symlink(dir_ / name));
      // Following the link must lead to the shipped file itself; a copy with the same bytes would
      // fail here.
      EXPECT_TRUE(fs::equivalent(dir_ / name, shipped));
      ++linked;
    } else if (use == "first") {
      EXPECT_EQ(name, "KESTRAV.INI") << "written by the first start, not here";
    } else {
      EXPECT_EQ(use, "copy");
      // A copy has the shipped bytes but is a file of its own, so writing to it leaves the shipped
      // one as it was.
      EXPECT_FALSE(fs::is_symlink(dir_ / name));
      EXPECT_EQ(ReadBytes(dir_ / name), ReadBytes(shipped));
    }
  }
  // Without this count an empty or unreadable list would pass, as the loop would check nothing. It
  // changes with the number of link lines in FILES.
  EXPECT_EQ(linked, 13);
  EXPECT_EQ(ReadBytes(dir_ / "KESTRAV.INI"), own);

  ASSERT_EQ(Run({"--date", "2026-01-15", "--time", "21:00:00"}), 0) << err_;
  EXPECT_NE(out_.find("longitude 13.4000, latitude 52.5200"), std::string::npos) << out_;
  EXPECT_NE(out_.find("Method     true"), std::string::npos) << "the linked ephemeris is read";
}

TEST_F(DataFolder, ANewFolderGetsNoSettingsAndCommandsObserveFromTheZonesCity) {
  // With no settings file, the zone is all that can lead the command to Berlin.
  zone_ = "Europe/Berlin";
  ASSERT_EQ(Prepare(), 0);
  EXPECT_FALSE(fs::exists(dir_ / "KESTRAV.INI")) << "left to the window's first start";
  ASSERT_EQ(Run({"--date", "2026-01-15", "--time", "21:00:00"}), 0) << err_;
  EXPECT_NE(out_.find("Place      Berlin, longitude 13.4105, latitude 52.5244, 74 m"),
            std::string::npos)
      << out_;
  EXPECT_NE(out_.find("2026-01-15 21:00:00 CET (UTC+1)"), std::string::npos) << out_;
  EXPECT_FALSE(fs::exists(dir_ / "KESTRAV.INI")) << "a command answers no welcome";
  EXPECT_FALSE(fs::exists(dir_ / "kestrava.conf"));
}

// Without HOME and XDG_DATA_HOME the programs read the working directory, so
// that is the folder prepared; without a data folder the script says how to
// call it.
TEST_F(DataFolder, WithNoHomeTheWorkingDirectoryIsPreparedAndAMissingArgumentIsSaid) {
  const fs::path here = temp_.Root() / "here";
  fs::create_directory(here);
  const std::string script = "'" KESTRAVA_TESTS_DIR "/../scripts/prepare-workdir'";
  // The variables are removed even where the caller has set them, and the cd happens in the child
  // shell, so the test's own directory stays the same.
  const std::string start = "cd '" + here.string() + "' && env -u HOME -u XDG_DATA_HOME ";
  EXPECT_EQ(std::system((start + script + " '" KESTRAVA_DATA_DIR "' >/dev/null").c_str()), 0);
  EXPECT_TRUE(fs::is_symlink(here / "STAR1.TBL"));
  const std::string usage = start + script + " 2>'" + (here / "err.txt").string() + "'";
  const int raw = std::system(usage.c_str());
  // The exit code has to be taken out of the wait status, where on Linux an exit with 2 is stored
  // as 512.
  EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 2);
  EXPECT_EQ(ReadBytes(here / "err.txt"), "usage: scripts/prepare-workdir DATA_DIR [WORK_DIR]\n");
}

}  // namespace
}  // namespace kestrava
