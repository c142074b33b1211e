#include "catalog/text_input.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <sstream>
#include <string>

#include "catalog/mark_file.h"
#include "catalog/settings_file.h"
#include "catalog/star_tables.h"
#include "catalog/temp_dir.h"

namespace kestrava {
namespace {

TEST(TextLineReader, SplitsAtEveryLineEndWhateverTheBlockSize) {
  struct Case {
    const char* text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"\n", {""}},
      {"a", {"a"}},
      {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"a\r\n\r\n\rb\n\n", {"a", "", "", "b", ""}},
      {"\r\r\n\n", {"", "", ""}},
      {"long line of text\r\nx\r", {"long line of text", "x"}},
      // A byte-order mark is dropped from the start of the text only.
      {"\xEF\xBB\xBF"
       "05 35 17\r\n\xEF\xBB\xBFx",
       {"05 35 17", "\xEF\xBB\xBFx"}},
      {"\xEF\xBB\xBF", {""}},
  };
  for (const Case& c : cases) {
    // Blocks of one to three bytes split CR LF pairs and lines at every place.
    for (size_t block : {1, 2, 3, 65536}) {
      SCOPED_TRACE(testing::Message() << c.text << " in blocks of " << block);
      std::istringstream in(c.text);
      TextLineReader reader(in, block);
      std::vector<std::string> lines;
      std::string line;
      while (reader.Next(line)) lines.push_back(line);
      EXPECT_EQ(lines, c.lines);
    }
  }
}

TEST(OpenForReading, NamesTheFault) {
  TempDir dir;
  std::filesystem::create_directory(dir.Path() / "folder");
  InputFile in;
  std::string reason;
  EXPECT_FALSE(OpenForReading(dir.Path() / "absent", in, reason));
  EXPECT_EQ(reason, "No such file or directory");
  EXPECT_FALSE(OpenForReading(dir.Path() / "folder", in, reason));
  EXPECT_EQ(reason, "Is a directory");
  EXPECT_TRUE(OpenForReading(dir.Write("present", "x"), in, reason));
}

// Runs `open` on another thread; when it has not returned within two seconds
// it is taken to be waiting on the FIFO, which a writer opened and closed here
// then releases.
template <typename Open>
bool ReturnsWithoutWaiting(const std::filesystem::path& fifo, Open open) {
  std::future<void> done = std::async(std::launch::async, open);
  if (done.wait_for(std::chrono::seconds(2)) == std::future_status::ready) return true;
  const int writer = ::open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
  if (writer >= 0) ::close(writer);
  done.get();
  return false;
}

TEST(OpenForReading, OpensOnlyPlainFilesOfAPlausibleSize) {
  TempDir dir;
  ASSERT_EQ(::mkfifo((dir.Path() / "fifo").c_str(), 0644), 0);
  std::filesystem::create_symlink("/dev/zero", dir.Path() / "zeros");
  std::filesystem::create_symlink("/dev/urandom", dir.Path() / "noise");
  // A sparse file just over the bound, and one at it.
  std::filesystem::resize_file(dir.Write("huge", ""), kLargestTextFile + 1);
  std::filesystem::resize_file(dir.Write("largest", ""), kLargestTextFile);
  const struct {
    const char* name;
    const char* reason;  // nullptr: it opens
  } cases[] = {{"fifo", "not a regular file"},
               {"zeros", "not a regular file"},
               {"noise", "not a regular file"},
               {"huge", "larger than 16 MiB"},
               {"largest", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path file = dir.Path() / c.name;
    bool opened = true;
    std::string reason;
    EXPECT_TRUE(ReturnsWithoutWaiting(dir.Path() / "fifo", [&] {
      InputFile in;
      opened = OpenForReading(file, in, reason);
    }));
    EXPECT_EQ(opened, c.reason == nullptr) << reason;
    if (c.reason != nullptr) {
      EXPECT_EQ(reason.rfind(c.reason, 0), 0u) << reason;
    }
  }
}

TEST(TextLineReader, CutsALineAtTheLongestAndGoesOnAfterIt) {
  const std::string longLine(3 * kLongestTextLine + 5, 'x');
  std::istringstream in(longLine + "\r\nshort\n" + longLine);
  TextLineReader reader(in, 1000);
  std::string line;
  ASSERT_TRUE(reader.Next(line));
  EXPECT_EQ(line, longLine.substr(0, kLongestTextLine));
  ASSERT_TRUE(reader.Next(line));
  EXPECT_EQ(line, "short");
  ASSERT_TRUE(reader.Next(line));
  EXPECT_EQ(line.size(), kLongestTextLine);
  EXPECT_FALSE(reader.Next(line));
}

TEST(OpenForReading, EveryReaderTellsOfAnEndlessDeviceOnce) {
  // /dev/zero in place of each file: one message, or the mark file not read.
  TempDir dir;
  const std::filesystem::path zeros = dir.Path() / "zeros";
  std::filesystem::create_symlink("/dev/zero", zeros);
  CollectedMessages settings;
  EXPECT_FALSE(ReadSettingsFile(zeros, settings).has_value());
  CollectedMessages table;
  EXPECT_TRUE(LoadStarTable(zeros, table).empty());
  for (const CollectedMessages* messages : {&settings, &table}) {
    ASSERT_EQ(messages->All().size(), 1u);
    EXPECT_NE(messages->All()[0].find("not a regular file"), std::string::npos)
        << messages->All()[0];
  }
  EXPECT_EQ(ReadMarkFile(zeros, [](const Mark&) {}).Unread, "not a regular file");
}

}  // namespace
}  // namespace kestrava
