#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_fixture.h"

namespace kestrava {
namespace {

namespace fs = std::filesystem;

// Date, time and place are fixed, so that repeated renders can be compared byte for byte.
const std::string kSkyArgs = std::string("render sky --dir '") + KESTRAVA_DATA_DIR +
                             "' --date 2026-01-15 --time 21:00:00 --longitude 140 --latitude 35";

// Runs a shell line in the directory, kestrava-cli standing for "$cli";
// returns the exit status of the line.
int RunShell(const fs::path& dir, const std::string& line) {
  // The redirections cover the whole braced group and come after the cd, so both files land in the
  // directory whatever the line runs.
  const std::string command =
      "cd '" + dir.string() + "' && cli='" KESTRAVA_CLI "' && { " + line + "; } >out.txt 2>err.txt";
  const int raw = std::system(command.c_str());
  // A shell ended by a signal has no exit status; -1 differs from any real one, which lies in
  // 0..255.
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

std::vector<std::string> Names(const fs::path& dir) {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name != "out.txt" && name != "err.txt") names.push_back(name);
  }
  return names;
}

TEST(PictureOutput, AFailedWriteKeepsTheOldPictureAndFails) {
  // A disk that takes only a few kilobytes: the file-size limit stops the
  // write with an error (its signal ignored) part-way through the picture.
  TempDir dir;
  const std::string old = "the old picture";
  dir.Write("sky.png", old);
  const int status =
      RunShell(dir.Path(), "trap '' XFSZ; ulimit -f 8; \"$cli\" " + kSkyArgs + " -o sky.png");
  EXPECT_NE(status, 0);
  EXPECT_TRUE(ReadBytes(dir.Path() / "sky.png") == old) << "the old picture is not kept";
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"sky.png"});
  const std::string err = ReadBytes(dir.Path() / "err.txt");
  EXPECT_NE(err.find("cannot write the picture"), std::string::npos) << err;
  EXPECT_NE(err.find("sky.png"), std::string::npos) << err;
}

TEST(PictureOutput, SixRendersAtOnceToOneFileLeaveOneWholePicture) {
  TempDir dir;
  ASSERT_EQ(RunShell(dir.Path(), "\"$cli\" " + kSkyArgs + " -o alone.png"), 0);
  const std::string alone = ReadBytes(dir.Path() / "alone.png");
  ASSERT_EQ(PngSize(alone), std::make_pair(455u, 367u));
  // Each process is waited for by its own id, because a bare wait returns 0 and would hide a
  // failed render; the closing test turns s into the status of the line.
  const std::string six = "s=0; pids=; for i in 1 2 3 4 5 6; do \"$cli\" " + kSkyArgs +
                          " -o same.png & pids=\"$pids $!\"; done; "
                          "for p in $pids; do wait $p || s=1; done; [ $s = 0 ]";
  ASSERT_EQ(RunShell(dir.Path(), six), 0) << ReadBytes(dir.Path() / "err.txt");
  EXPECT_TRUE(ReadBytes(dir.Path() / "same.png") == alone) << "not the whole picture";
  EXPECT_EQ(Names(dir.Path()).size(), 2u);
}

TEST(PictureOutput, ANameThatIsNotUtf8IsWrittenUnderItsOwnBytes) {
  TempDir dir;
  for (const std::string name : {"caf\xe9.png", "\xff\xfe sky.png", "caf\xc3\xa9.png"}) {
    SCOPED_TRACE(name);
    ASSERT_EQ(RunShell(dir.Path(), "\"$cli\" " + kSkyArgs + " -o '" + name + "'"), 0);
    EXPECT_EQ(PngSize(ReadBytes(dir.Path() / name)), std::make_pair(455u, 367u));
    // The line that names the picture names it with the same bytes.
    const std::string out = ReadBytes(dir.Path() / "out.txt");
    EXPECT_NE(out.find("/" + name + ": "), std::string::npos) << out;
  }
  EXPECT_EQ(Names(dir.Path()).size(), 3u);
}

const std::string kChartArgs = std::string("render chart --dir '") + KESTRAVA_DATA_DIR +
                               "' --date 2026-01-15 --time 21:00:00 --longitude 140 --latitude 35"
                               " --ra 05h35.3m --dec -5";
const std::string kPlotArgs = std::string("plot altitude M31 --dir '") + KESTRAVA_DATA_DIR +
                              "' --date 2026-01-15 --longitude 140 --latitude 35";

// Runs a command whose -o names a node that is no regular file: it must fail
// with a message naming the file and its kind, and leave the node untouched.
void ExpectRefusedAndKept(const fs::path& dir, const std::string& args, const std::string& name,
                          const char* kind) {
  SCOPED_TRACE(args + " -o " + name);
  struct stat before {};
  ASSERT_EQ(::lstat((dir / name).c_str(), &before), 0);
  EXPECT_EQ(RunShell(dir, "\"$cli\" " + args + " -o " + name), 1);
  const std::string err = ReadBytes(dir / "err.txt");
  EXPECT_NE(err.find("cannot write the picture " + (dir / name).string() +
                     ": not a regular file: " + kind),
            std::string::npos)
      << err;
  struct stat after {};
  ASSERT_EQ(::lstat((dir / name).c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(after.st_rdev, before.st_rdev);
}

TEST(PictureOutput, AFifoNamedByOutputIsRefusedAndKept) {
  // Every writer, each picture format: the PNG, the vector pages and the plot.
  const struct {
    const std::string& args;
    const char* name;
  } cases[] = {{kSkyArgs, "sky.png"},
               {kSkyArgs, "sky.svg"},
               {kChartArgs, "chart.png"},
               {kChartArgs, "chart.pdf"},
               {kPlotArgs, "plot.png"}};
  TempDir dir;
  for (const auto& c : cases) {
    ASSERT_EQ(::mkfifo((dir.Path() / c.name).c_str(), 0644), 0);
    ExpectRefusedAndKept(dir.Path(), c.args, c.name, "a FIFO");
  }
  EXPECT_EQ(Names(dir.Path()).size(), std::size(cases)) << "a temporary file is left";
}

TEST(PictureOutput, ACharacterDeviceNamedByOutputIsRefusedAndKept) {
  TempDir dir;
  // The null device's numbers, on a node of the scratch directory.
  if (::mknod((dir.Path() / "null.png").c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) {
    GTEST_SKIP() << "this user may not make a device: " << std::strerror(errno);
  }
  ExpectRefusedAndKept(dir.Path(), kChartArgs, "null.png", "a character device");
  EXPECT_EQ(Names(dir.Path()), std::vector<std::string>{"null.png"});
}

}  // namespace
}  // namespace kestrava
