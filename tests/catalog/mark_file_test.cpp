/*
 * Checks the reading of mark files at three levels. ReadMarkLine turns one line into a mark, a
 * fault, or neither for a line to be passed over. ReadMarks does so for a stream, and ReadMarkFile
 * for a file: they hand each mark to a callback and return a MarkReading. MarkReadingMessage makes
 * that into the sentence for the user, which is empty when there is nothing to report.
 */
#include "catalog/mark_file.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "catalog/temp_dir.h"

namespace kestrava {
namespace {

// Counted from 1, the hours stand in positions 1-2, minutes in 4-5, seconds in 7-8, the sign in
// 10, degrees in 11-12, arc minutes in 14-15 and the name from 17. The sign covers the arc minutes
// too, so "-10 3" is -10.05. A carriage return at the end is dropped, but spaces ending a name are
// kept.
TEST(ReadMarkLine, ReadsTheFixedPositions) {
  // 05h35m17s is 83.8208 degrees; 5 deg 23 arcmin is 5.3833 degrees.
  struct Case {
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
      {"23 59 59 +90 00 pole", 359.995833, 90, "pole"},
      {"00 00 00 -90 00 south pole", 0, -90, "south pole"},
      // A field may hold a decimal point and a plus sign.
      {"12 .5 +0 +00 00 x", 180.125, 0, "x"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const MarkLine read = ReadMarkLine(c.line);
    const std::optional<Mark>& mark = read.Read;
    // On failure this shows the fault and stops, as the lines below look into the mark.
    ASSERT_TRUE(mark.has_value()) << read.Fault;
    EXPECT_NEAR(mark->Ra, c.ra, 1e-6);
    EXPECT_NEAR(mark->Dec, c.dec, 1e-6);
    EXPECT_EQ(mark->Name, c.name);
  }
}

// "05 35 17 -05 " has 13 characters, one too few to reach the arc minutes. With "\r" it has 14 and
// is still passed over, so the carriage return must go before the length is measured. Such lines
// may be headings, so they give no fault either.
TEST(ReadMarkLine, SkipsLinesUnderFourteenCharactersAndBlankLines) {
  for (const char* line : {"", "\r", "Nebulae", "05 35 17 -05 ", "05 35 17 -05 \r",
                           "                    ", " \t              \r"}) {
    const MarkLine read = ReadMarkLine(line);
    EXPECT_FALSE(read.Read.has_value()) << line;
    EXPECT_EQ(read.Fault, "") << line;
  }
}

// The first field at fault is the one named: "99 99 99 +99 99" speaks of the hours only. In "-90
// 01" each field is within its own range, so the pole needs a check of degrees and arc minutes
// together. Bytes that cannot be printed appear as "?" in the message.
TEST(ReadMarkLine, RefusesAPlaceThatIsNoneOnTheSkyAndSaysWhichField) {
  struct Case {
    const char* line;
    const char* fault;
  } cases[] = {
      {"99 99 99 +99 99 X",
       "the hours of right ascension in positions 1-2, \"99\", are not from 0 to 23"},
      {"24 00 00 +00 00 X",
       "the hours of right ascension in positions 1-2, \"24\", are not from 0 to 23"},
      {"-1 00 00 +00 00 X",
       "the hours of right ascension in positions 1-2, \"-1\", are not from 0 to 23"},
      {"12 60 00 +00 00 X",
       "the minutes of right ascension in positions 4-5, \"60\", are not from 0 to 59"},
      {"12 00 60 +00 00 X",
       "the seconds of right ascension in positions 7-8, \"60\", are not from 0 to 59"},
      {"12 00 00 +91 00 X",
       "the degrees of declination in positions 11-12, \"91\", are not from 0 to 90"},
      {"12 00 00 +45 60 X",
       "the arc minutes of declination in positions 14-15, \"60\", are not from 0 to 59"},
      {"12 00 00 -90 01 X", "the declination in positions 10-15, \"-90 01\", lies beyond the pole"},
      {"12 00 00 +90 6", "the declination in positions 10-15, \"+90 6\", lies beyond the pole"},
      // Garbled fields are no numbers, whatever their first characters are.
      {"ab:cd:ef  xx:yy name",
       "the hours of right ascension in positions 1-2, \"ab\", are not a number"},
      {"05 3S 17 -05 23 M42",
       "the minutes of right ascension in positions 4-5, \"3S\", are not a number"},
      {"05 35 17 -05 2x M42",
       "the arc minutes of declination in positions 14-15, \"2x\", are not a number"},
      {"root:x:0:0:root:/root:/bin/bash",
       "the hours of right ascension in positions 1-2, \"ro\", are not a number"},
      {"\x01\xff 35 17 -05 23 M42",
       "the hours of right ascension in positions 1-2, \"??\", are not a number"},
  };
  for (const Case& c : cases) {
    const MarkLine read = ReadMarkLine(c.line);
    EXPECT_FALSE(read.Read.has_value()) << c.line;
    EXPECT_EQ(read.Fault, c.fault) << c.line;
  }
}

// For tests that look only at the marks; the MarkReading returned is dropped.
std::vector<Mark> MarksOf(const std::string& text) {
  std::istringstream in(text);
  std::vector<Mark> marks;
  ReadMarks(in, [&marks](const Mark& mark) { marks.push_back(mark); });
  return marks;
}

TEST(ReadMarks, DrawsTheGoodLinesAndNamesTheFirstRefusedOneInItsMessage) {
  struct Case {
    const char* text;
    size_t marks;
    const char* message;  // "" for none
  } cases[] = {
      {"Winter\n05 35 17 -05 23 M42\n", 1, ""},
      {"Winter\n05 35 17 -05 23 M42\n99 99 99 +99 99 X\n", 1,
       "Mark file \"mine.mrk\", line 3: the hours of right ascension in positions 1-2, \"99\", "
       "are not from 0 to 23; that line is not drawn"},
      {"05 35 17 -05 23 M42\r\n12 00 00 -90 01 X\r\n\r\n12 60 00 +00 00 Y\r\n"
       "12 00 60 +00 00 Z\r\n00 42 44 +41 16 M31\r\n",
       2,
       "Mark file \"mine.mrk\", line 2: the declination in positions 10-15, \"-90 01\", lies "
       "beyond the pole; that line and 2 others are not drawn"},
      {"99 99 99 +99 99 X\n00 42 44 +41 16 M31\n12 60 00 +00 00 Y\n", 1,
       "Mark file \"mine.mrk\", line 1: the hours of right ascension in positions 1-2, \"99\", "
       "are not from 0 to 23; that line and 1 other are not drawn"},
      // Only short lines: a heading and nothing yet, as a new mark file may be.
      {"My marks\n\n", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::istringstream in(c.text);
    std::vector<Mark> marks;
    const MarkReading reading = ReadMarks(in, [&](const Mark& mark) { marks.push_back(mark); });
    EXPECT_EQ(marks.size(), c.marks);
    // The count in the reading must agree with the number of marks the callback was given.
    EXPECT_EQ(reading.Marks, static_cast<int>(c.marks));
    EXPECT_EQ(MarkReadingMessage(reading, "mine.mrk"), c.message);
  }
}

// A file is called no mark file when no line gives a mark and at least one is refused. A file with
// nothing but short lines also gives no mark, yet has no fault and brings no message.
TEST(ReadMarkFile, AFileOfAnotherKindDrawsNothingAndIsNamedAsNoMarkFile) {
  // An account list, a settings file and a star file named as the mark file.
  TempDir dir;
  struct Case {
    const char* name;
    std::string bytes;
    const char* firstFault;
  } cases[] = {
      {"passwd",
       "root:x:0:0:root:/root:/bin/bash\ndaemon:x:1:1:daemon:/usr/sbin:/usr/sbin/nologin\n"
       "nobody:x:65534:65534:nobody:/nonexistent:/usr/sbin/nologin\n",
       "line 1: the hours of right ascension in positions 1-2, \"ro\", are not a number"},
      {"kestrava.conf", "# Tokyo\nzone = Asia/Tokyo\nelevation = 40\n",
       "line 2: the hours of right ascension in positions 1-2, \"zo\", are not a number"},
      {"STAR2.BIN",
       std::string("\x00\x00\xa8\x42\x00\x00\x20\x41\x00\x00\x40\x40\x00\x00\x00\x40", 16),
       "line 1: the hours of right ascension in positions 1-2, \"??\", are not a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    int drawn = 0;
    const MarkReading reading =
        ReadMarkFile(dir.Write(c.name, c.bytes), [&](const Mark&) { ++drawn; });
    EXPECT_EQ(drawn, 0);
    EXPECT_EQ(MarkReadingMessage(reading, c.name),
              std::string("Mark file \"") + c.name +
                  "\" is no mark file: none of its lines gives a place on the sky (" +
                  c.firstFault + "); nothing of it is drawn");
  }
}

// Lines may end in LF, CR LF or CR alone, and the second text also leaves its last line without an
// end. Reading CR alone as no line end would make the third text a single line.
TEST(ReadMarks, HandsOverEveryMarkInFileOrderWhateverTheLineEnds) {
  for (const char* text : {"Title\n05 35 17 -05 23 M42\n\n00 42 44 +41 16 M31\n",
                           "Title\r\n05 35 17 -05 23 M42\r\n\r\n00 42 44 +41 16 M31",
                           "Title\r05 35 17 -05 23 M42\r\r00 42 44 +41 16 M31\r"}) {
    const std::vector<Mark> marks = MarksOf(text);
    // Must stop the test on failure, because both marks are used below.
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(marks[0].Name, "M42");
    EXPECT_EQ(marks[1].Name, "M31");
    EXPECT_NEAR(marks[1].Dec, 41 + 16 / 60.0, 1e-9);
  }
  EXPECT_TRUE(MarksOf("").empty());
}

TEST(ReadMarks, AFileSavedWithAByteOrderMarkReadsItsFirstMark) {
  // The mark's bytes are a literal of their own because a hex escape takes in all the hex digits
  // that follow: joined up, "\xBF05" would be one escape. Left in the text, the three bytes would
  // shift the fixed positions of the first line, and M42 would be lost.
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
  // A folder has a path that exists but holds no lines to read, so it must come back with a reason
  // and not pass for an empty file.
  std::filesystem::create_directory(dir.Path() / "folder.mrk");
  const auto ignore = [](const Mark&) {};
  const MarkReading absent = ReadMarkFile(dir.Path() / "absent.mrk", ignore);
  EXPECT_EQ(MarkReadingMessage(absent, "absent.mrk"),
            "Mark file \"absent.mrk\" cannot be read: No such file or directory; its marks are "
            "not drawn");
  // Unread holds the bare reason of the system, which MarkReadingMessage sets into its sentence.
  EXPECT_EQ(ReadMarkFile(dir.Path() / "folder.mrk", ignore).Unread, "Is a directory");
  int count = 0;
  // An empty file can be read and has no refused line, so it gives no message, unlike the absent
  // one.
  const MarkReading empty =
      ReadMarkFile(dir.Write("empty.mrk", ""), [&count](const Mark&) { ++count; });
  EXPECT_EQ(MarkReadingMessage(empty, "empty.mrk"), "");
  const MarkReading one = ReadMarkFile(dir.Write("one.mrk", "05 35 17 -05 23 M42\r\n"),
                                       [&count](const Mark&) { ++count; });
  EXPECT_EQ(MarkReadingMessage(one, "one.mrk"), "");
  // Both reads above add to the same counter: none from the empty file and one from the other.
  EXPECT_EQ(count, 1);
}

}  // namespace
}  // namespace kestrava
