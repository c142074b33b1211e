// The data files shipped in data/ meet what the readers and the views expect.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <fstream>

#include "catalog/mark_file.h"
#include "catalog/settings_file.h"
#include "catalog/star_file_bytes.h"
#include "catalog/star_files.h"
#include "catalog/star_tables.h"
#include "catalog/temp_dir.h"
#include "common/decimal_comma_locale.h"

namespace kestrava {
namespace {

std::filesystem::path DataFile(const char* name) {
  return std::filesystem::path(KESTRAVA_DATA_DIR) / name;
}

TEST(ShippedData, StarTableHoldsTheBrightStarsAfterItsPlaceholder) {
  CollectedMessages messages;
  const std::vector<StarRow> rows = LoadStarTable(DataFile(kStarTableFileName), messages);
  EXPECT_TRUE(messages.All().empty());
  // The count is held to a range, not an exact number, so the table can gain or lose stars inside
  // it without a change here.
  ASSERT_GE(rows.size(), 1400u);
  ASSERT_LE(rows.size(), 2000u);
  // Row 0 is never drawn; every other row is a star to magnitude 5.
  for (size_t i = 1; i < rows.size(); ++i) {
    const StarRow& r = rows[i];
    // The range is half open, so a right ascension of exactly 360 fails, while both poles pass. A
    // NaN fails too, since each comparison with it is false.
    ASSERT_TRUE(r.Ra >= 0 && r.Ra < 360 && std::fabs(r.Dec) <= 90) << "row " << i;
    ASSERT_LE(r.Magnitude, 5.0) << "row " << i;
    // The floor comparison rejects a fraction such as 7.5, which the range alone would let
    // through.
    ASSERT_TRUE(r.Colour >= 0 && r.Colour <= 15 && r.Colour == std::floor(r.Colour)) << "row " << i;
  }
}

// Qt's start may put the program under a decimal-comma locale; the
// catalogues, the settings and the marks read the same under it.
TEST(ShippedData, ReadsTheSameUnderADecimalCommaLocale) {
  // One collector serves the readings under both locales, so the single check at the end covers
  // them all.
  CollectedMessages messages;
  const std::vector<StarRow> stars = LoadStarTable(DataFile(kStarTableFileName), messages);
  const auto lines = LoadConstellationLines(DataFile(kConstellationFileName), messages);
  const auto settings = ReadSettingsFile(DataFile(kSettingsFileName), messages);
  ASSERT_TRUE(settings.has_value());
  {
    // The readings above were taken before this line and serve as the reference. A parser that
    // followed the comma locale would stop at the decimal point and read 12.5 as 12.
    KESTRAVA_UNDER_DECIMAL_COMMA(locale);
    const std::vector<StarRow> starsThere = LoadStarTable(DataFile(kStarTableFileName), messages);
    // The sizes must agree first, because the loop indexes both vectors by the reference's length.
    ASSERT_EQ(starsThere.size(), stars.size());
    for (size_t i = 0; i < stars.size(); ++i) {
      // Equality is exact, with no tolerance: the same text has to give the same number under
      // either locale.
      ASSERT_EQ(starsThere[i].Ra, stars[i].Ra) << "row " << i;
      ASSERT_EQ(starsThere[i].Dec, stars[i].Dec) << "row " << i;
      ASSERT_EQ(starsThere[i].Magnitude, stars[i].Magnitude) << "row " << i;
    }
    const auto linesThere = LoadConstellationLines(DataFile(kConstellationFileName), messages);
    ASSERT_EQ(linesThere.size(), lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      // Comparing bytes is stricter than comparing values: 0 and -0 would differ, and padding
      // added to the segment type would be compared as well.
      ASSERT_EQ(std::memcmp(&linesThere[i], &lines[i], sizeof lines[i]), 0) << "segment " << i;
    }
    const auto settingsThere = ReadSettingsFile(DataFile(kSettingsFileName), messages);
    ASSERT_TRUE(settingsThere.has_value());
    EXPECT_EQ(settingsThere->Longitude, settings->Longitude);
    EXPECT_EQ(settingsThere->Latitude, settings->Latitude);
    EXPECT_EQ(settingsThere->CcdFrameWidth, settings->CcdFrameWidth);
    EXPECT_EQ(settingsThere->CcdFrameHeight, settings->CcdFrameHeight);
    // The text takes in whatever else the writer puts out, beyond the four fields compared above.
    EXPECT_EQ(SettingsFileText(*settingsThere), SettingsFileText(*settings));
  }
  EXPECT_TRUE(messages.All().empty());
}

TEST(ShippedData, ConstellationLinesLoadWhole) {
  CollectedMessages messages;
  const std::vector<ConstellationSegment> segments =
      LoadConstellationLines(DataFile(kConstellationFileName), messages);
  EXPECT_TRUE(messages.All().empty());
  ASSERT_GE(segments.size(), 600u);
  ASSERT_LE(segments.size(), 900u);
  for (const ConstellationSegment& s : segments) {
    // Each end is checked by itself, so a segment that crosses 0 h, say from 359 to 1, is
    // accepted.
    ASSERT_TRUE(s.Ra1 >= 0 && s.Ra1 < 360 && s.Ra2 >= 0 && s.Ra2 < 360);
    ASSERT_TRUE(std::fabs(s.Dec1) <= 90 && std::fabs(s.Dec2) <= 90);
  }
}

TEST(ShippedData, MarkFilesHoldNamedMarks) {
  // The counts are lower bounds only; marks may be added freely, but a file that shrinks below its
  // bound fails.
  struct Case {
    const char* file;
    size_t fewest;
  } cases[] = {{kNebulaFileName, 110}, {"markfile.mrk", 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    std::vector<Mark> marks;
    // The reader hands over marks one at a time, and the callback copies each into the vector so
    // that they can be examined after the reading ends.
    const MarkReading reading =
        ReadMarkFile(DataFile(c.file), [&marks](const Mark& m) { marks.push_back(m); });
    // An unread file ends the whole test here, whereas refused lines are only recorded and the
    // marks that were read are still checked.
    ASSERT_TRUE(reading.Unread.empty()) << reading.Unread;
    EXPECT_EQ(reading.RefusedLines, 0) << reading.FirstFault;
    EXPECT_GE(marks.size(), c.fewest);
    for (const Mark& m : marks) {
      EXPECT_FALSE(m.Name.empty());
      EXPECT_TRUE(m.Ra >= 0 && m.Ra < 360 && std::fabs(m.Dec) <= 90) << m.Name;
    }
  }
}

TEST(ShippedData, SettingsReadToTheDefaultsAndRewriteToTheSameBytes) {
  CollectedMessages messages;
  const std::optional<Settings> settings = ReadSettingsFile(DataFile(kSettingsFileName), messages);
  ASSERT_TRUE(settings.has_value());
  EXPECT_EQ(settings->Longitude, 140);
  EXPECT_EQ(settings->Latitude, 35);
  EXPECT_EQ(settings->MarkFileName, "markfile.mrk");
  EXPECT_EQ(settings->ZoomDownFactor, 0.7);
  // The literal is a double, so this holds only if the width is kept in double precision: 0.7
  // narrowed to a float is a different number. The height's 0.5 is exact in both.
  EXPECT_EQ(settings->CcdFrameWidth, 0.7);
  EXPECT_EQ(settings->CcdFrameHeight, 0.5f);
  TempDir dir;
  ASSERT_TRUE(WriteSettingsFile(dir.Path() / kSettingsFileName, *settings, messages));
  // The copy goes to a temporary directory, leaving the shipped file alone. Comparing bytes also
  // pins down the line ends, the order of the entries and the way numbers are written.
  EXPECT_EQ(ReadBytes(dir.Path() / kSettingsFileName), ReadBytes(DataFile(kSettingsFileName)));
}

// Every entry of the zone index against its definition, over the whole file.
void ExpectZoneIndexByDefinition(const std::filesystem::path& file, int recordSize) {
  // The expected entries come from a plain scan of the records. With right ascensions 0.5, 1.2 and
  // 3.0, entries 0 to 4 are 1, 2, 3, 3 and 4, the last being the end record.
  const std::vector<double> ras = AllRas(file, recordSize);
  const ZoneIndex index = BuildZoneIndex(file, recordSize);
  EXPECT_TRUE(index.Sorted);
  EXPECT_EQ(index.EndRecord, static_cast<std::int32_t>(ras.size() + 1));
  // Degree 360 is included: both callers have already checked that each star lies below 360, so
  // that entry must equal the end record.
  for (int k = 0; k <= 360; ++k) {
    ASSERT_EQ(index.ZoneStart[k], FirstRecordAtLeast(ras, k)) << "degree " << k;
  }
}

TEST(ShippedData, BrightChartStarsAreSortedWithTheirClasses) {
  const std::filesystem::path file = DataFile(kStar2FileName);
  EXPECT_EQ(std::filesystem::file_size(file) % kStar2RecordSize, 0u);
  StarFileReader reader(file, kStar2RecordSize);
  ASSERT_GE(reader.RecordCount(), 7000);
  ASSERT_LE(reader.RecordCount(), 12000);
  ChartStar star;
  // Starting from 0 makes the first comparison a check of the lower bound as well. Equal
  // neighbours are allowed.
  double previousRa = 0;
  while (reader.Next(star)) {
    ASSERT_TRUE(star.Ra >= previousRa && star.Ra < 360) << star.Ra;
    ASSERT_LE(std::fabs(star.Dec), 90);
    ASSERT_LE(star.Magnitude, 6.5);
    ASSERT_TRUE(star.ColourCode >= 1 && star.ColourCode <= 7 &&
                star.ColourCode == std::floor(star.ColourCode))
        << star.ColourCode;
    previousRa = star.Ra;
  }
  ExpectZoneIndexByDefinition(file, kStar2RecordSize);
}

TEST(ShippedData, FaintChartStarsPackIntoTheirBins) {
  const std::filesystem::path file = DataFile(kStar3FileName);
  std::ifstream in(file, std::ios::binary);
  const std::string bytes(std::istreambuf_iterator<char>(in), {});
  ASSERT_EQ(bytes.size() % kStar3RecordSize, 0u);
  const size_t count = bytes.size() / kStar3RecordSize;
  ASSERT_GE(count, 80000u);
  ASSERT_LE(count, 300000u);
  float previousRaPacked = 0;
  for (size_t i = 0; i < count; ++i) {
    float raPacked, decPacked;
    // The floats are copied out because the byte buffer promises no alignment for them. The copy
    // takes the file's byte order as the machine's own.
    std::memcpy(&raPacked, bytes.data() + i * kStar3RecordSize, sizeof raPacked);
    std::memcpy(&decPacked, bytes.data() + i * kStar3RecordSize + 4, sizeof decPacked);
    // The order is that of the packed value, so stars sharing a hundredth of a degree are ordered
    // by their colour code.
    ASSERT_GE(raPacked, previousRaPacked) << "record " << i + 1;
    previousRaPacked = raPacked;
    const ChartStar star = UnpackStar3(raPacked, decPacked);
    // The code comes back within 0.02 of a whole number and the magnitude, to
    // two decimals, packs back to the very float stored.
    const double code = std::round(star.ColourCode);
    // Near 300 degrees neighbouring floats lie about 0.00003 apart, so rounding can shift the
    // stored value by 0.000015, which is 0.015 of a code once multiplied by 1000.
    ASSERT_NEAR(star.ColourCode, code, 0.02) << "record " << i + 1;
    ASSERT_TRUE(code >= 1 && code <= 7) << "record " << i + 1;
    // The magnitude is stored in thousandths of a degree below the declination's hundredths, so a
    // magnitude of 10 would add 0.01 and carry into the declination.
    ASSERT_TRUE(star.Magnitude > 6.5 && star.Magnitude < 10) << "record " << i + 1;
    ASSERT_TRUE(star.Ra >= 0 && star.Ra < 360 && std::fabs(star.Dec) <= 90) << "record " << i + 1;
    // A stored 82.501 is right ascension 82.50 with code 1.
    ASSERT_EQ(static_cast<float>(star.Ra + code / 1000), raPacked) << "record " << i + 1;
    const double magnitude = std::round(star.Magnitude * 100) / 100;
    // The magnitude is added whatever the declination's sign: -35.00 with magnitude 8.5 is stored
    // as -34.9915.
    ASSERT_EQ(static_cast<float>(star.Dec + magnitude / 1000), decPacked) << "record " << i + 1;
  }
  ExpectZoneIndexByDefinition(file, kStar3RecordSize);
}

}  // namespace
}  // namespace kestrava
