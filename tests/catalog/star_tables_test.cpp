/*
 * Checks how the comma-separated tables of stars, star motions and constellation lines become rows
 * in memory, and what is reported when a table is faulty. Text goes to the stream reader directly,
 * or through files in a temporary directory to the loaders, and a message collector passed to each
 * reading receives the complaints. The rule throughout is that whole records before a fault are
 * kept and one message tells of it. The motion test also joins two shipped tables by position, so
 * it depends on their contents as well as on the code.
 */
#include "catalog/star_tables.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <sstream>
#include <vector>

#include "catalog/temp_dir.h"

namespace kestrava {
namespace {

TEST(ReadStarTable, CountsNumbersFourToARecord) {
  struct Case {
    const char* text;
    size_t records;
    const char* message;  // empty when none is expected
  } cases[] = {
      {"", 0, ""},
      {"90,0,1,15\r\n", 1, ""},
      {"90,0,1,15", 1, ""},
      {"90,0\n1,15\n", 1, ""},
      {"90\n0\n1\n15\n", 1, ""},
      {" 90 , 0 ,1, 15\r1,2,3,4\r", 2, ""},
      {"1,2,3,4\r\n5,6,7,8\r\n\r\n  \r\n", 2, ""},
      {"1,2,3,4\n\n5,6,7,8\n", 2, ""},
      {"1,2,3,4\n5,6\n", 1, "T.TBL, line 2: the file ends inside a record; the table ends after 1"},
      {"1,2,3,4\n5,6\n7\n", 1, "T.TBL, line 2: the file ends inside a record"},
      {"1,2,3,4\n5,x,7,8\n9,9,9,9\n", 1, "T.TBL, line 2: \"x\" is not a number"},
      {"1,2,3,4,\n", 1, "T.TBL, line 1: \"\" is not a number"},
      {"1,2,,3,4\n", 0, "T.TBL, line 1: \"\" is not a number; the table ends after 0 records"},
      {"1 2,3,4,5\n", 0, "\"1 2\" is not a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::istringstream in(c.text);
    CollectedMessages messages;
    EXPECT_EQ(ReadStarTable(in, "T.TBL", messages).size(), c.records);
    if (*c.message == '\0') {
      EXPECT_TRUE(messages.All().empty());
    } else {
      // This must stop the case when it fails, because the next line indexes the first message.
      ASSERT_EQ(messages.All().size(), 1u);
      EXPECT_NE(messages.All()[0].find(c.message), std::string::npos) << messages.All()[0];
    }
  }
}

TEST(ReadStarTable, StoresFieldsAsWrittenInFileOrder) {
  // The first record is all zeros and still counts as a row, so the rows checked below start at
  // index 1.
  std::istringstream in("0,0,0,0\n90,0,1,15\n359.5,-89.5,-1.5,20\n10,5,5.5,-3\n");
  CollectedMessages messages;
  const std::vector<StarRow> rows = ReadStarTable(in, "STAR1.TBL", messages);
  ASSERT_EQ(rows.size(), 4u);
  // Right ascension in degrees, colours outside the palette kept as they are.
  EXPECT_EQ(rows[1].Ra, 90);
  EXPECT_EQ(rows[1].Colour, 15);
  // The fractions used here are exact in binary, so plain equality is enough.
  EXPECT_EQ(rows[2].Ra, 359.5);
  EXPECT_EQ(rows[2].Dec, -89.5);
  EXPECT_EQ(rows[2].Magnitude, -1.5);
  EXPECT_EQ(rows[2].Colour, 20);
  EXPECT_EQ(rows[3].Magnitude, 5.5);
  EXPECT_EQ(rows[3].Colour, -3);
}

// Right ascension wraps at 360 so that it stays in range however many records are asked for.
std::string Records(int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += std::to_string(i % 360) + ",12.5,4.25,15\r\n";
  return text;
}

TEST(LoadStarTable, LoadsTheFullTableAndBeyond) {
  TempDir dir;
  for (int count : {1380, 1630}) {
    CollectedMessages messages;
    const std::vector<StarRow> rows =
        LoadStarTable(dir.Write("STAR1.TBL", Records(count)), messages);
    ASSERT_EQ(rows.size(), static_cast<size_t>(count));
    // The last row shows that nothing was cut off or shifted: 1380 records end at 1379 % 360 =
    // 299, and 1630 end at 189.
    EXPECT_EQ(rows.back().Ra, (count - 1) % 360);
    EXPECT_TRUE(messages.All().empty());
  }
}

TEST(LoadTables, MissingFileGivesAnEmptyTableAndOneMessage) {
  TempDir dir;
  // A directory under the table's name gives a second kind of failure, a path that exists but
  // cannot be read as a file.
  std::filesystem::create_directory(dir.Path() / "CONSTLL.TBL");
  CollectedMessages messages;
  EXPECT_TRUE(LoadStarTable(dir.Path() / "STAR1.TBL", messages).empty());
  EXPECT_TRUE(LoadConstellationLines(dir.Path() / "CONSTLL.TBL", messages).empty());
  ASSERT_EQ(messages.All().size(), 2u);
  // The messages stand in the order of the two loads. Their last part is the system's own wording
  // for the error, so this match depends on the platform.
  EXPECT_NE(messages.All()[0].find("STAR1.TBL: cannot be read: No such file"), std::string::npos)
      << messages.All()[0];
  EXPECT_NE(messages.All()[1].find("CONSTLL.TBL: cannot be read: Is a directory"),
            std::string::npos)
      << messages.All()[1];
}

// A bright star takes the motion of the row at its place, to the ten
// thousandth of a degree both files write; the shipped table's stars all
// find theirs (Sirius's is stars.dat's) but the two binaries ξ UMa and ξ Sco
// (HIP 55203, 78727), which no source gives a motion.
TEST(MotionsAtPlaces, EachStarTakesTheMotionOfTheRowAtItsPlace) {
  const std::vector<StarMotionRow> rows = {{1, 101.2872, -16.7161, {-546, -1223.1, 379.2, 0}},
                                           {2, 0.0009, 1.089, {-4.58, -1.61, 0, 0}}};
  // The third star is 0.0001 degrees from the second, the smallest step the files can write, and
  // must not borrow its motion.
  const std::vector<StarRow> stars = {
      {0, 90, 99, 0}, {101.2872, -16.7161, -1.44, 15}, {101.2873, -16.7161, 2, 15}, {0.0009, 1.089, 3, 9}};
  const std::vector<CatalogueMotion> motions = MotionsAtPlaces(rows, stars);
  // There is one motion for each star, in the stars' order; a star without a row gets the default
  // value, so indices stay in step with the table.
  ASSERT_EQ(motions.size(), 4u);
  EXPECT_EQ(motions[0], CatalogueMotion{});
  EXPECT_EQ(motions[1], rows[0].Motion);
  EXPECT_EQ(motions[2], CatalogueMotion{});
  EXPECT_EQ(motions[3], rows[1].Motion);

  CollectedMessages messages;
  const std::vector<StarRow> shipped = LoadStarTable(KESTRAVA_DATA_DIR "/STAR1.TBL", messages);
  const std::vector<CatalogueMotion> moving =
      MotionsAtPlaces(LoadStarMotions(KESTRAVA_DATA_DIR "/STARMOVE.TBL", messages), shipped);
  EXPECT_TRUE(messages.All().empty());
  size_t still = 0;
  // The count skips the placeholder, which has no motion either. A row holding only zeros would be
  // counted as still too.
  for (size_t i = 1; i < shipped.size(); ++i) still += moving[i] == CatalogueMotion{};
  EXPECT_EQ(still, 2u);
  EXPECT_DOUBLE_EQ(moving[1].PmDecMas, -1223.1);  // the brightest, Sirius
}

TEST(LoadConstellationLines, NarrowsToSinglePrecision) {
  TempDir dir;
  CollectedMessages messages;
  const std::vector<ConstellationSegment> segments = LoadConstellationLines(
      dir.Write("CONSTLL.TBL", "88.7929,7.4071,81.2828,6.3497\r\n0.1,-0.1,1E300,-1E300\r\n"),
      messages);
  ASSERT_EQ(segments.size(), 2u);
  // The expected values carry the f suffix because 88.7929 as a double differs from the float
  // nearest to it.
  EXPECT_EQ(segments[0].Ra1, 88.7929f);
  EXPECT_EQ(segments[0].Dec2, 6.3497f);
  EXPECT_EQ(segments[1].Ra1, 0.1f);
  EXPECT_EQ(segments[1].Dec1, -0.1f);
  // Values beyond single range stay finite.
  EXPECT_EQ(segments[1].Ra2, FLT_MAX);
  // 1E300 fits a double but lies far beyond the largest float, about 3.4E38, so it is held at that
  // limit with its sign kept, and no message is given.
  EXPECT_EQ(segments[1].Dec2, -FLT_MAX);
  EXPECT_TRUE(messages.All().empty());
}

TEST(LoadConstellationLines, EndsAtTheLastWholeRecord) {
  TempDir dir;
  CollectedMessages messages;
  // The second line has three numbers, one short of a segment, so none of them reaches the result.
  EXPECT_EQ(
      LoadConstellationLines(dir.Write("CONSTLL.TBL", "1,2,3,4\r\n5,6,7\r\n"), messages).size(),
      1u);
  ASSERT_EQ(messages.All().size(), 1u);
  EXPECT_NE(messages.All()[0].find("CONSTLL.TBL, line 2"), std::string::npos) << messages.All()[0];
}

}  // namespace
}  // namespace kestrava
