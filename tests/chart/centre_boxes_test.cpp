#include "chart/centre_boxes.h"

#include <gtest/gtest.h>

namespace kestrava {
namespace {

TEST(ReadCentreBoxes, WritesBothBoxesInNormalForm) {
  struct Case {
    const char* ra;
    const char* dec;
    const char* raAfter;
    const char* decAfter;
  } cases[] = {
      {"05h07.3m", "5.3", "05h07.3m", "+05.3deg"},
      {"05h07.3m", "-12.46", "05h07.3m", "-12.5deg"},
      {"12h00.0m", "45", "12h00.0m", "+45deg"},
      {"", "", "00h00.0m", "+00deg"},
      {"23h59.9m", ".5", "23h59.9m", "+0.5deg"},
      {"5", "+05.3deg", "05h00.0m", "+05.3deg"},
      {" 5  7.3", " 12.34567", "05h07.3m", "+12.3deg"},
      {"05h07", "-0.04", "05h07.0m", "+00deg"},
      {"05h07.3m", "-0.06", "05h07.3m", "-0.1deg"},
      // Beyond a pole the centre stays at it.
      {"05h07.3m", "+95", "05h07.3m", "+90deg"},
      // Out of range right ascensions are brought into 0..24 h.
      {"25h00.0m", "0", "01h00.0m", "+00deg"},
      {"24h00.0m", "0", "00h00.0m", "+00deg"},
      {"-1h00.0m", "0", "23h00.0m", "+00deg"},
      {"05h75.5m", "0", "06h15.5m", "+00deg"},
      {"99h99.9m", "0", "04h39.9m", "+00deg"},
  };
  for (const Case& c : cases) {
    std::string ra = c.ra, dec = c.dec;
    CentreValues centre;
    ReadCentreBoxes(ra, dec, centre);
    EXPECT_EQ(ra, c.raAfter) << c.ra;
    EXPECT_EQ(dec, c.decAfter) << c.dec;
    const double degrees = CentreRaDegrees(centre);
    EXPECT_GE(degrees, 0) << c.ra;
    EXPECT_LT(degrees, 360) << c.ra;
  }
}

TEST(ReadCentreBoxes, ReadsTenthsAsSixSecondsAndReadsItsOwnTextBack) {
  std::string ra = "05h07.3m", dec = "-12.46deg";
  CentreValues centre;
  ReadCentreBoxes(ra, dec, centre);
  EXPECT_EQ(centre.CentreRaHours, 5);
  EXPECT_EQ(centre.CentreRaMinutes, 7);
  EXPECT_EQ(centre.CentreRaSeconds, 18);
  EXPECT_FLOAT_EQ(centre.CentreDec, -12.5f);
  EXPECT_NEAR(CentreRaDegrees(centre), 76.825, 1e-12);

  CentreValues again;
  std::string ra2 = ra, dec2 = dec;
  ReadCentreBoxes(ra2, dec2, again);
  EXPECT_EQ(ra2, ra);
  EXPECT_EQ(dec2, dec);
  EXPECT_EQ(again.CentreRaSeconds, centre.CentreRaSeconds);
  EXPECT_EQ(again.CentreDec, centre.CentreDec);
}

TEST(OpeningBoxes, KeepWholeMinutesAndTenthsOfADegree) {
  struct RaCase {
    double ra;
    const char* text;
  } raCases[] = {{76.825, "05h07m"},
                 {0, "00h00m"},
                 // A minute that rounds to 60 counts into the hour, and 24 h is 0 h.
                 {29.999, "02h00m"},
                 {359.999, "00h00m"},
                 {150.12, "10h00m"},
                 {150.125, "10h01m"}};
  for (const RaCase& c : raCases) EXPECT_EQ(OpeningRaBoxText(c.ra), c.text) << c.ra;

  struct DecCase {
    double dec;
    const char* text;
  } decCases[] = {{35.2, "+35.2deg"}, {-0.04, "+00deg"},  {-0.06, "-0.1deg"},
                  {0.5, "+0.5deg"},   {-89.96, "-90deg"}, {7, "+07deg"}};
  for (const DecCase& c : decCases) {
    EXPECT_EQ(DeclinationBoxText(RoundedDeclination(c.dec)), c.text) << c.dec;
  }
}

}  // namespace
}  // namespace kestrava
