// Where a save may put its file: a regular file is replaced and a new name
// made, through links too; a directory, FIFO, device or socket at the name or
// at a link's end is refused with its kind named and left exactly as it was.
#include "catalog/replace_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <map>
#include <ostream>
#include <set>
#include <string>

#include "catalog/temp_dir.h"

namespace kestrava {
namespace {

namespace fs = std::filesystem;

// What a directory entry is, by lstat: any change to a node shows here.
struct Node {
  dev_t device = 0;
  ino_t inode = 0;
  mode_t mode = 0;
  dev_t special = 0;
  off_t size = 0;
  long modifiedNs = 0;
  bool operator==(const Node&) const = default;
};

std::map<std::string, Node> Entries(const fs::path& dir) {
  std::map<std::string, Node> entries;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    struct stat info {};
    EXPECT_EQ(::lstat(entry.path().c_str(), &info), 0);
    entries[entry.path().filename().string()] = {
        info.st_dev,  info.st_ino,  info.st_mode,
        info.st_rdev, info.st_size, info.st_mtim.tv_sec * 1000000000L + info.st_mtim.tv_nsec};
  }
  return entries;
}

// Each maker puts one kind of node at `at`; false when the system does not
// let this user make it.
bool RegularFile(const fs::path& at) {
  return ::close(::creat(at.c_str(), 0644)) == 0;
}
bool Fifo(const fs::path& at) {
  return ::mkfifo(at.c_str(), 0644) == 0;
}
bool Directory(const fs::path& at) {
  return ::mkdir(at.c_str(), 0755) == 0;
}
// The same device numbers as the system's null device, made in the scratch directory.
bool CharacterDevice(const fs::path& at) {
  return ::mknod(at.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
}
bool Socket(const fs::path& at) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (at.native().size() >= sizeof address.sun_path) return false;
  std::strcpy(address.sun_path, at.c_str());
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return bound;
}
bool LinkTo(const fs::path& at, const char* target) {
  return ::symlink(target, at.c_str()) == 0;
}

struct OutputPath {
  const char* name;
  bool (*make)(const fs::path& dir);
  // Empty when the save succeeds; else words its reason holds.
  const char* refusal;
  // The entry that holds the new bytes when the save succeeds.
  const char* written;
};

const OutputPath kOutputPaths[] = {
    {"RegularFileIsReplaced", [](const fs::path& d) { return RegularFile(d / "out"); }, "", "out"},
    {"NewNameIsMade", [](const fs::path&) { return true; }, "", "out"},
    {"LinkToRegularFileKeepsTheLinkAndReplacesItsTarget",
     [](const fs::path& d) { return RegularFile(d / "target") && LinkTo(d / "out", "target"); }, "",
     "target"},
    {"DanglingLinkMakesItsTarget", [](const fs::path& d) { return LinkTo(d / "out", "target"); },
     "", "target"},
    {"Fifo", [](const fs::path& d) { return Fifo(d / "out"); }, "not a regular file: a FIFO", ""},
    {"CharacterDevice", [](const fs::path& d) { return CharacterDevice(d / "out"); },
     "not a regular file: a character device", ""},
    {"Socket", [](const fs::path& d) { return Socket(d / "out"); }, "not a regular file: a socket",
     ""},
    {"Directory", [](const fs::path& d) { return Directory(d / "out"); },
     "not a regular file: a directory", ""},
    {"LinkToFifo",
     [](const fs::path& d) { return Fifo(d / "target") && LinkTo(d / "out", "target"); },
     "not a regular file: a FIFO", ""},
    {"LinkToDirectory",
     [](const fs::path& d) { return Directory(d / "target") && LinkTo(d / "out", "target"); },
     "not a regular file: a directory", ""},
    {"LinkLoop",
     [](const fs::path& d) { return LinkTo(d / "out", "loop") && LinkTo(d / "loop", "out"); },
     "Too many levels of symbolic links", ""},
};

void PrintTo(const OutputPath& c, std::ostream* out) {
  *out << c.name;
}

class ReplaceFileTarget : public ::testing::TestWithParam<OutputPath> {};

TEST_P(ReplaceFileTarget, OnlyARegularFileOrANewNameIsWritten) {
  const OutputPath& c = GetParam();
  TempDir dir;
  if (!c.make(dir.Path())) GTEST_SKIP() << "this user may not make it: " << std::strerror(errno);
  const std::map<std::string, Node> before = Entries(dir.Path());
  std::string reason;
  const bool saved = ReplaceFileContents(dir.Path() / "out", "new picture", reason);
  const std::map<std::string, Node> after = Entries(dir.Path());
  if (*c.refusal) {
    EXPECT_FALSE(saved);
    EXPECT_NE(reason.find(c.refusal), std::string::npos) << reason;
    // Nothing changed, and no temporary file is left.
    EXPECT_TRUE(after == before);
    return;
  }
  EXPECT_TRUE(saved) << reason;
  EXPECT_EQ(ReadBytes(dir.Path() / c.written), "new picture");
  // The same names, the new one added, and "out" of the kind it was.
  std::set<std::string> names{c.written};
  for (const auto& entry : before) names.insert(entry.first);
  std::set<std::string> namesAfter;
  for (const auto& entry : after) namesAfter.insert(entry.first);
  EXPECT_EQ(namesAfter, names);
  if (before.contains("out")) {
    EXPECT_EQ(after.at("out").mode & S_IFMT, before.at("out").mode & S_IFMT);
  }
}

INSTANTIATE_TEST_SUITE_P(OutputPaths, ReplaceFileTarget, ::testing::ValuesIn(kOutputPaths),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kestrava
