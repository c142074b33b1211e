/*
 * Checks how star records are decoded, read in sequence and indexed by degree of right ascension.
 * Small star files are built in a temporary directory from float bytes, so each expected value
 * follows from the numbers that went in. The decoding tests work on bytes in memory; the others go
 * through a real file, often with stray bytes after the last whole record. The expected index
 * comes from a plain linear search that shares no code with BuildZoneIndex.
 */
#include "catalog/star_files.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "catalog/star_file_bytes.h"
#include "catalog/temp_dir.h"

namespace kestrava {
namespace {

// The pointer leads into the string's own buffer, so it is valid only while that string lives. A
// temporary passed here lasts to the end of the full expression, long enough for a decode call
// that returns its star by value.
const auto* Bytes(const std::string& bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

// Each packed float holds a hundredth of a degree and, in the digits below it, a second value
// counted in thousandths. 83.827 gives right ascension 83.82 and colour 7; 12.3485 gives
// declination 12.34 and magnitude 8.5.
TEST(UnpackStar3, SplitsBinAndThousandths) {
  struct Case {
    float raPacked, decPacked;
    double ra, colour, dec, magnitude;
  } cases[] = {
      // floor is towards minus infinity: -12.35 + 0.0085 is stored as -12.3415.
      {83.827f, -12.3415f, 83.82, 7, -12.35, 8.5},
      {0.001f, 12.3485f, 0, 1, 12.34, 8.5},
      {359.995f, -89.9901f, 359.99, 5, -90.0, 9.9},
      {180.006f, 0.0095f, 180, 6, 0, 9.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.decPacked);
    const ChartStar star = UnpackStar3(c.raPacked, c.decPacked);
    // A float carries about 7 digits: 1e-5 degrees, so 0.01 in the thousandths.
    EXPECT_NEAR(star.Ra, c.ra, 1e-9);
    EXPECT_NEAR(star.Dec, c.dec, 1e-9);
    EXPECT_NEAR(star.ColourCode, c.colour, 0.01);
    EXPECT_NEAR(star.Magnitude, c.magnitude, 0.01);
    // The same pair stored as bytes comes back bit for bit, so the record decoder must agree
    // exactly, without a tolerance.
    const ChartStar decoded =
        DecodeStar3Record(Bytes(LittleEndianBytes({c.raPacked, c.decPacked})));
    EXPECT_EQ(decoded.Ra, star.Ra);
    EXPECT_EQ(decoded.Magnitude, star.Magnitude);
  }
}

TEST(DecodeStar2Record, ReadsFourLittleEndianFloats) {
  // Written out by hand rather than with LittleEndianBytes, so that a byte order mistake shared by
  // helper and decoder would show. The fields are right ascension, declination, magnitude and
  // colour, in that order.
  const std::string bytes = {0, 0, -128, 63, 0, 0, 32, -63, 0, 0, -64, 64, 0, 0, -32, 64};
  const ChartStar star = DecodeStar2Record(Bytes(bytes));
  EXPECT_EQ(star.Ra, 1.0);
  EXPECT_EQ(star.Dec, -10.0);
  EXPECT_EQ(star.Magnitude, 6.0);
  EXPECT_EQ(star.ColourCode, 7.0);
}

// A faint-star file of `count` records with right ascension i / 100 degrees,
// and `extra` stray bytes of a partial record at the end.
std::filesystem::path FaintFile(const TempDir& dir, int count, int extra = 0) {
  std::string bytes;
  // The extra 0.0005 keeps float rounding from dropping a value below its hundredth, where the
  // floor would put it in the bin before.
  for (int i = 0; i < count; ++i) bytes += LittleEndianBytes({i / 100.0f + 0.0005f, 1.0085f});
  bytes.append(static_cast<size_t>(extra), '\x7f');
  return dir.Write("STAR3.BIN", bytes);
}

TEST(StarFileReader, ReadsFromAnyRecordAcrossBlocks) {
  TempDir dir;
  const std::filesystem::path file = FaintFile(dir, 10000, 5);
  StarFileReader reader(file, kStar3RecordSize);
  ASSERT_TRUE(reader.IsOpen());
  EXPECT_EQ(reader.RecordCount(), 10000);
  struct Step {
    std::int32_t seek;
    int reads;
    // Seeks count records from 1. From 9999, two reads end on record 10000 and a third fails; a
    // seek below 1 starts at record 1, and one past the end leaves nothing to read.
    std::int32_t lastRecord;  // 0 when the reads run past the end
  } steps[] = {{1, 1, 1},     {4095, 3, 4097}, {9999, 2, 10000}, {9999, 3, 0},
               {10001, 1, 0}, {-5, 1, 1},      {20000, 1, 0}};
  std::int64_t decoded = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(s.seek);
    reader.Seek(s.seek);
    ChartStar star;
    bool more = true;
    for (int i = 0; i < s.reads; ++i) more = reader.Next(star);
    if (s.lastRecord == 0) {
      EXPECT_FALSE(more);
    } else {
      ASSERT_TRUE(more);
      EXPECT_NEAR(star.Ra, (s.lastRecord - 1) / 100.0, 1e-9);
      EXPECT_NEAR(star.Magnitude, 8.5, 0.01);
    }
    // Only the last read of a step can fail in this table, and a failed read decodes nothing:
    // three reads from 9999 add 2. The count runs on across seeks.
    decoded += more ? s.reads : s.reads - 1;
  }
  EXPECT_EQ(reader.RecordsRead(), decoded);
}

TEST(StarFileReader, MissingFileOrDirectoryIsNotOpen) {
  TempDir dir;
  // A directory takes the place of the star file here, since a path that exists need not be a
  // readable file.
  std::filesystem::create_directory(dir.Path() / "STAR2.BIN");
  for (const char* name : {"STAR2.BIN", "absent.bin"}) {
    StarFileReader reader(dir.Path() / name, kStar2RecordSize);
    EXPECT_FALSE(reader.IsOpen()) << name;
    ChartStar star;
    EXPECT_FALSE(reader.Next(star)) << name;
  }
}

std::filesystem::path Star2File(const TempDir& dir, std::initializer_list<float> ras, int extra) {
  std::string bytes;
  for (float ra : ras) bytes += LittleEndianBytes({ra, 0, 5, 2});
  bytes.append(static_cast<size_t>(extra), '\0');
  return dir.Write("STAR2.BIN", bytes);
}

// Every entry must match the definition even when the file is unsorted: for 0.5, 2.5, 1.5, 3.0,
// degree 2 starts at record 2 and degree 3 at record 4. A NaN compares false with every degree, so
// it never starts one, but it does clear Sorted.
TEST(BuildZoneIndex, GivesTheFirstRecordOfEveryDegree) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    std::initializer_list<float> ras;
    int extraBytes;
    bool sorted;
  } cases[] = {
      {"sorted", {0.5f, 0.7f, 1.0f, 1.2f, 3.5f, 359.9f}, 0, true},
      {"partial last record", {0.5f, 0.7f, 1.0f, 1.2f, 3.5f, 359.9f}, 11, true},
      {"empty", {}, 0, true},
      {"starts late, ends at 360", {10.0f, 10.0f, 200.25f, 360.0f}, 0, true},
      {"unsorted", {0.5f, 2.5f, 1.5f, 3.0f}, 0, false},
      {"not a number", {0.5f, nan, 2.5f, 1.5f}, 0, false},
      {"not a number first", {nan, 0.5f, 2.5f}, 0, false},
      {"negative and infinite", {-1.0f, 5.0f, std::numeric_limits<float>::infinity()}, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    const std::filesystem::path file = Star2File(dir, c.ras, c.extraBytes);
    const ZoneIndex index = BuildZoneIndex(file, kStar2RecordSize);
    const std::vector<double> ras(c.ras.begin(), c.ras.end());
    EXPECT_EQ(index.EndRecord, static_cast<std::int32_t>(ras.size() + 1));
    EXPECT_EQ(index.Sorted, c.sorted);
    // There are 361 entries; the last one finds a star at exactly 360 degrees, or else equals the
    // end record.
    for (int k = 0; k <= 360; ++k) {
      ASSERT_EQ(index.ZoneStart[k], FirstRecordAtLeast(ras, k)) << "degree " << k;
    }
  }
}

TEST(BuildZoneIndex, MissingFileGivesAnEmptyIndex) {
  TempDir dir;
  const ZoneIndex index = BuildZoneIndex(dir.Path() / "STAR3.BIN", kStar3RecordSize);
  // With no records the end record is 1, and every entry equal to it makes each degree's range
  // empty.
  EXPECT_EQ(index.EndRecord, 1);
  for (std::int32_t entry : index.ZoneStart) ASSERT_EQ(entry, 1);
}

TEST(BuildZoneIndex, ReadsTheFaintFileOnce) {
  TempDir dir;
  const ZoneIndex index = BuildZoneIndex(FaintFile(dir, 36000, 3), kStar3RecordSize);
  EXPECT_EQ(index.EndRecord, 36001);
  EXPECT_TRUE(index.Sorted);
  // Record i + 1 lies at i / 100 degrees, so degree k starts at record 100 k + 1.
  for (int k = 0; k < 360; ++k) ASSERT_EQ(index.ZoneStart[k], 100 * k + 1) << k;
  // The last star lies at 359.99 degrees, so no record reaches 360.
  EXPECT_EQ(index.ZoneStart[360], 36001);
}

}  // namespace
}  // namespace kestrava
