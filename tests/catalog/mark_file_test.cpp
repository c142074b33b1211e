/*
 * Checks the reading of mark lists, from a single line up to a file. ReadMarkLine takes the fields
 * from fixed character positions and gives nothing for a line too short to hold them; ReadMarks
 * and ReadMarkFile hand each mark found to a callback, which the tests use to collect or count
 * them.
 */
#include "catalog/mark_file.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "catalog/temp_dir.h"

namespace kestrava {
namespace {

TEST(ReadMarkLine, ReadsTheFixedPositions) {
  // 05h35m17s is 83.8208 degrees; 5 deg 23 arcmin is 5.3833 degrees.
  struct Case {
    // Counted from 0, hours stand at 0, minutes at 3, seconds at 6, the sign at 9, degrees at 10,
    // arcminutes at 13 and the name from 16. So "12 00 00 -10 3" is just long enough and gives
    // -(10 + 3/60) = -10.05, while letters in a number field read as 0.
    const char* line;
    double ra;
    double dec;
    const char* name;
  } cases[] = {
      {"05 35 17 -05 23 M42", 83.820833, -5.383333, "M42"},
      {"05 35 17 +05 23 M42", 83.820833, 5.383333, "M42"},
      {"05 35 17  05 23 M42", 83.820833, 5.383333, "M42"},
      {"05 35 17 -05 23 M42\r", 83.820833, -5.383333, "M42"},
      {"05 35 17 -05 23 Orion Nebula, M42 ", 83.820833, -5.383333, "Orion Nebula, M42 "},
      {"00 00 00 +00 00", 0, 0, ""},
      {"00 00 00 +00 00 ", 0, 0, ""},
      {"12 00 00 -10 3", 180, -10.05, ""},
      {" 5 35 17 - 5 23 x", 83.820833, -5.383333, "x"},
      {"5  35 17 -5  23 x", 83.820833, -5.383333, "x"},
      {"ab:cd:ef  xx:yy name", 0, 0, "name"},
      {"23 59 59 +90 00 pole", 359.995833, 90, "pole"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::optional<Mark> mark = ReadMarkLine(c.line);
    ASSERT_TRUE(mark.has_value());
    EXPECT_NEAR(mark->Ra, c.ra, 1e-6);
    EXPECT_NEAR(mark->Dec, c.dec, 1e-6);
    EXPECT_EQ(mark->Name, c.name);
  }
}

TEST(ReadMarkLine, SkipsLinesUnderFourteenCharacters) {
  // "05 35 17 -05 " has 13 characters; the carriage return after the last one must not count as
  // the fourteenth.
  for (const char* line : {"", "\r", "Nebulae", "05 35 17 -05 ", "05 35 17 -05 \r"}) {
    EXPECT_FALSE(ReadMarkLine(line).has_value()) << line;
  }
}

std::vector<Mark> MarksOf(const std::string& text) {
  std::istringstream in(text);
  std::vector<Mark> marks;
  ReadMarks(in, [&marks](const Mark& mark) { marks.push_back(mark); });
  return marks;
}

TEST(ReadMarks, HandsOverEveryMarkInFileOrderWhateverTheLineEnds) {
  // The title and the empty line are too short to be marks, which leaves two. The second text also
  // ends without a line end.
  for (const char* text : {"Title\n05 35 17 -05 23 M42\n\n00 42 44 +41 16 M31\n",
                           "Title\r\n05 35 17 -05 23 M42\r\n\r\n00 42 44 +41 16 M31",
                           "Title\r05 35 17 -05 23 M42\r\r00 42 44 +41 16 M31\r"}) {
    const std::vector<Mark> marks = MarksOf(text);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].Name, "M42");
    EXPECT_EQ(marks[1].Name, "M31");
    EXPECT_NEAR(marks[1].Dec, 41 + 16 / 60.0, 1e-9);
  }
  EXPECT_TRUE(MarksOf("").empty());
}

TEST(ReadMarks, AFileSavedWithAByteOrderMarkReadsItsFirstMark) {
  // Left in place, the three mark bytes would shift the first line's fields by three positions.
  // The literal is split because the digits "05" would otherwise be read as part of the last hex
  // escape.
  std::istringstream in(
      "\xEF\xBB\xBF"
      "05 35 17 -05 23 M42\r\n05 35 17 +05 23 M43\r\n");
  std::vector<Mark> marks;
  ReadMarks(in, [&](const Mark& mark) { marks.push_back(mark); });
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_NEAR(marks[0].Ra, 83.820833, 1e-6);
  EXPECT_NEAR(marks[0].Dec, -5.383333, 1e-6);
  EXPECT_EQ(marks[0].Name, "M42");
}

TEST(ReadMarkFile, ReportsAFileThatCannotBeOpened) {
  TempDir dir;
  // A folder exists under its name yet is no readable file, so it must be refused like an absent
  // one.
  std::filesystem::create_directory(dir.Path() / "folder.mrk");
  const auto ignore = [](const Mark&) {};
  EXPECT_FALSE(ReadMarkFile(dir.Path() / "absent.mrk", ignore));
  EXPECT_FALSE(ReadMarkFile(dir.Path() / "folder.mrk", ignore));
  int count = 0;
  EXPECT_TRUE(ReadMarkFile(dir.Write("empty.mrk", ""), [&count](const Mark&) { ++count; }));
  EXPECT_TRUE(ReadMarkFile(dir.Write("one.mrk", "05 35 17 -05 23 M42\r\n"),
                           [&count](const Mark&) { ++count; }));
  EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace kestrava
