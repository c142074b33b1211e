#include "catalog/text_input.h"

#include <gtest/gtest.h>

#include <sstream>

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

}  // namespace
}  // namespace kestrava
