/*
 * Checks the reading of two-line element sets from text: the values taken from the columns, the
 * checksum, and the report on lines that cannot be read. ReadTwoLineElements takes a whole text
 * and returns two lists, Sets and Problems, so a bad set costs the caller neither the good ones
 * nor the reason. The cases start from well-formed lines and damage one thing at a time. Where a
 * column is changed to provoke another fault, the last digit is worked out again with
 * TwoLineChecksum, or the checksum would be wrong as well.
 */
#include <gtest/gtest.h>

#include <string>

#include "satellites/two_line_elements.h"

namespace kestrava {
namespace {

// The ISS and Hubble in January 2018, from Debian's gpredict element sets.
const std::string kIssName = "ISS (ZARYA)";
const std::string kIss1 = "1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992";
const std::string kIss2 = "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614";
const std::string kHst1 = "1 20580U 90037B   18020.43993022  .00000491  00000-0  19169-4 0  9991";
const std::string kHst2 = "2 20580  28.4708  11.7463 0002625 356.7372 136.7243 15.08965836323135";

TEST(TwoLineElements, ReadsEveryFieldOfAThreeLineSetInTheSetsUnits) {
  // The name line has a leading "0 " and the lines end in CR LF; neither may end up in Name.
  const auto read = ReadTwoLineElements("0 " + kIssName + "\r\n" + kIss1 + "\r\n" + kIss2 + "\r\n");
  ASSERT_TRUE(read.Problems.empty());
  ASSERT_EQ(read.Sets.size(), 1u);
  const TwoLineElements& s = read.Sets[0];
  EXPECT_EQ(s.Name, kIssName);
  EXPECT_EQ(s.CatalogNumber, 25544);
  EXPECT_EQ(s.Classification, 'U');
  EXPECT_EQ(s.Designator, "98067A");
  EXPECT_EQ(s.EpochYear, 2018);
  EXPECT_DOUBLE_EQ(s.EpochDay, 20.89808844);
  EXPECT_DOUBLE_EQ(s.MeanMotionDot, 0.00002078);
  EXPECT_DOUBLE_EQ(s.MeanMotionDotDot, 0);
  // The field 38550-4 has an implied decimal point before its digits and a power of ten behind
  // them: 0.38550 x 10^-4.
  EXPECT_DOUBLE_EQ(s.Bstar, 0.38550e-4);
  EXPECT_EQ(s.ElementNumber, 999);
  EXPECT_DOUBLE_EQ(s.InclinationDeg, 51.6424);
  EXPECT_DOUBLE_EQ(s.AscendingNodeDeg, 32.9776);
  EXPECT_DOUBLE_EQ(s.Eccentricity, 0.0003646);
  EXPECT_DOUBLE_EQ(s.PerigeeArgumentDeg, 28.7227);
  EXPECT_DOUBLE_EQ(s.MeanAnomalyDeg, 39.5332);
  EXPECT_DOUBLE_EQ(s.MeanMotionRevPerDay, 15.54190080);
  EXPECT_EQ(s.RevolutionNumber, 9561);
}

TEST(TwoLineElements, ReadsSignedExponentsOldYearsAndFiveCharacterCatalogueNumbers) {
  // Negative drag and derivatives, a 1980 epoch, an alpha-5 number (A0001 = 100001).
  std::string one = "1 A0001U 80230A   80230.29629788 -.01431103 -12345-5 -14311-1 0  999";
  std::string two = "2 A0001  46.7916 230.4354 7318036  47.4722  10.4117  2.28537848    1";
  // Both texts stop one column short, so the checksum digit is appended here as the last column.
  one += std::to_string(TwoLineChecksum(one));
  two += std::to_string(TwoLineChecksum(two));
  const auto read = ReadTwoLineElements(one + "\n" + two);
  ASSERT_TRUE(read.Problems.empty()) << read.Problems[0].Reason;
  ASSERT_EQ(read.Sets.size(), 1u);
  const TwoLineElements& s = read.Sets[0];
  EXPECT_EQ(s.CatalogNumber, 100001);
  EXPECT_TRUE(s.Name.empty());
  EXPECT_EQ(s.EpochYear, 1980);
  EXPECT_DOUBLE_EQ(s.MeanMotionDot, -0.01431103);
  EXPECT_DOUBLE_EQ(s.MeanMotionDotDot, -0.12345e-5);
  EXPECT_DOUBLE_EQ(s.Bstar, -0.14311e-1);
  EXPECT_DOUBLE_EQ(s.Eccentricity, 0.7318036);
}

// Each bad text between two good sets: the fault is reported on its line, both
// good sets are kept.
TEST(TwoLineElements, ReportsEachBadLineByNumberAndKeepsEveryOtherSet) {
  std::string badChecksum = kIss1;
  badChecksum.back() = '0';
  std::string badEccentricity = kIss2;
  // Index 28 is column 29, inside the eccentricity's columns 27-33.
  badEccentricity[28] = 'x';
  badEccentricity.back() = static_cast<char>('0' + TwoLineChecksum(badEccentricity));
  std::string otherSatellite = kHst2;
  otherSatellite.replace(2, 5, "20581");
  otherSatellite.back() = static_cast<char>('0' + TwoLineChecksum(otherSatellite));
  struct Case {
    const char* what;
    std::string text;
    int line;
    std::string reasonHas;
  } cases[] = {
      // The line is counted within the case's text.
      {"bad checksum", kIssName + "\n" + badChecksum + "\n" + kIss2, 2, "checksum '0'"},
      {"short line", kIssName + "\n" + kIss1 + "\n" + kIss2.substr(0, 60), 3, "has 60 columns"},
      {"wrong column", kIssName + "\n" + kIss1 + "\n" + badEccentricity, 3,
       "eccentricity in columns 27-33"},
      {"another satellite's line 2", kIss1 + "\n" + otherSatellite, 2, "differs from line 3's"},
      {"line 2 alone", kIss2, 1, "line 2 without its line 1"},
      {"line 1 alone", kIssName + "\n" + kIss1, 2, "not followed by its line 2"},
      {"name alone", kIssName, 1, "a name line without elements"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto read = ReadTwoLineElements(kHst1 + "\n" + kHst2 + "\n" + c.text + "\n\nHST\n" +
                                          kHst1 + "\n" + kHst2);
    ASSERT_EQ(read.Problems.size(), 1u);
    EXPECT_EQ(read.Problems[0].LineNumber, c.line + 2);
    EXPECT_NE(read.Problems[0].Reason.find(c.reasonHas), std::string::npos) << read.Problems[0].Reason;
    ASSERT_EQ(read.Sets.size(), 2u);
    EXPECT_EQ(read.Sets[1].Name, "HST");
  }
}

TEST(TwoLineElements, ChecksumsCanBeIgnoredForHandMadeSets) {
  std::string line1 = kIss1;
  line1.back() = '0';
  EXPECT_EQ(ReadTwoLineElements(line1 + "\n" + kIss2, ChecksumCheck::Ignore).Sets.size(), 1u);
  // The whole line is passed, its own last digit included, and the answer is still that digit, 2:
  // the checksum column is not part of the sum.
  EXPECT_EQ(TwoLineChecksum(kIss1), 2);
}

}  // namespace
}  // namespace kestrava
