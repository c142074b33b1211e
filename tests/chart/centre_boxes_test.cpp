/*
 * Checks the text of the two centre boxes in both directions: typed text into centre values, and
 * centre values into the text shown. ReadCentreBoxes takes both strings by reference and rewrites
 * them in normal form, so each test looks at the strings as well as the numbers. Text that cannot
 * be read leaves its part of the centre alone and brings the old value back into the box. The last
 * test covers the coarser rounding used when a chart opens.
 */
#include "chart/centre_boxes.h"

#include <gtest/gtest.h>

namespace kestrava {
namespace {

// Right ascension is shown to a tenth of a minute: 17 seconds are 0.28 minutes, so 5h35m17s
// becomes 05h35.3m. Minutes of 60 and over carry before the hours wrap: 99h99.9m is 100h39.9m, and
// less 96 hours 04h39.9m. Declination is rounded to a tenth, so -0.04 becomes zero and loses its
// sign, while -0.06 becomes -0.1.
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
      // The forms users type, all for the Orion Nebula's 5h35m17s -5 23'.
      {"5h35m17s", "-5 23", "05h35.3m", "-05.4deg"},
      {"5h 35m 17s", "-5\u00b023'", "05h35.3m", "-05.4deg"},
      {"5 35 17", "-5:23:00", "05h35.3m", "-05.4deg"},
      {"5:35:17", "-5\u00b0 23\u2032 00\u2033", "05h35.3m", "-05.4deg"},
      {"5.5881", "-5.383", "05h35.3m", "-05.4deg"},
      {"5.5881h", "-5d23m", "05h35.3m", "-05.4deg"},
      {"5:35.3", "-0 30", "05h35.3m", "-0.5deg"},
      {"05H35.3M", "-5.4DEG", "05h35.3m", "-05.4deg"},
      {"0h0m0s", " 2E-06", "00h00.0m", "+00deg"},
  };
  for (const Case& c : cases) {
    // Copies, because the call overwrites both strings and the case's own text is needed in the
    // failure messages.
    std::string ra = c.ra, dec = c.dec;
    CentreValues centre;
    CollectedMessages messages;
    ReadCentreBoxes(ra, dec, centre, messages);
    EXPECT_TRUE(messages.All().empty()) << c.ra << " " << c.dec;
    EXPECT_EQ(ra, c.raAfter) << c.ra;
    EXPECT_EQ(dec, c.decAfter) << c.dec;
    const double degrees = CentreRaDegrees(centre);
    // The range is half open: 24h must come out as 0 degrees, never as 360.
    EXPECT_GE(degrees, 0) << c.ra;
    EXPECT_LT(degrees, 360) << c.ra;
  }
}

TEST(ReadCentreBoxes, ReadsTenthsAsSixSecondsAndReadsItsOwnTextBack) {
  std::string ra = "05h07.3m", dec = "-12.46deg";
  CentreValues centre;
  CollectedMessages messages;
  ReadCentreBoxes(ra, dec, centre, messages);
  EXPECT_EQ(centre.CentreRaHours, 5);
  EXPECT_EQ(centre.CentreRaMinutes, 7);
  // Three tenths of a minute are 18 seconds. In degrees, 5 hours are 75 and 7.3 minutes are 1.825,
  // together 76.825.
  EXPECT_EQ(centre.CentreRaSeconds, 18);
  // The centre takes the rounded declination that the box shows, not the -12.46 typed.
  EXPECT_FLOAT_EQ(centre.CentreDec, -12.5f);
  EXPECT_NEAR(CentreRaDegrees(centre), 76.825, 1e-12);

  CentreValues again;
  std::string ra2 = ra, dec2 = dec;
  // Reading the normal form again must change nothing, or the centre would drift with each redraw.
  ReadCentreBoxes(ra2, dec2, again, messages);
  EXPECT_TRUE(messages.All().empty());
  EXPECT_EQ(ra2, ra);
  EXPECT_EQ(dec2, dec);
  EXPECT_EQ(again.CentreRaSeconds, centre.CentreRaSeconds);
  EXPECT_EQ(again.CentreDec, centre.CentreDec);
}

// Each case has one faulty box. Units must stand in order, a fraction may stand only in the last
// part, and a comma is no decimal point.
TEST(ReadCentreBoxes, RefusesWhatNoFormReadsAndKeepsTheCentre) {
  struct Case {
    const char* ra;
    const char* dec;
    const char* message;
  } cases[] = {
      {"", "-5.4", "Right ascension box: \"\" is not a right ascension"},
      {"5h35x", "-5.4", "Right ascension box: \"5h35x\""},
      {"5m35h", "-5.4", "Right ascension box"},
      {"5.5h35m", "-5.4", "Right ascension box"},
      {"5:35:17:00", "-5.4", "Right ascension box"},
      {"05h35.3m", "", "Declination box: \"\" is not a declination"},
      {"05h35.3m", "-5,4", "Declination box: \"-5,4\""},
      {"05h35.3m", "south", "Declination box"},
      {"05h35.3m", "-5'23\u00b0", "Declination box"},
      {"05h35.3m", "--5", "Declination box"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ra) + " " + c.dec);
    CentreValues centre;
    // A centre unlike any typed value, so that text restored from it can be told from text that
    // was read.
    centre.CentreRaHours = 12;
    centre.CentreRaMinutes = 30;
    centre.CentreRaSeconds = 6;
    centre.CentreDec = 41.2f;
    std::string ra = c.ra, dec = c.dec;
    CollectedMessages messages;
    ReadCentreBoxes(ra, dec, centre, messages);
    ASSERT_EQ(messages.All().size(), 1u);
    EXPECT_NE(messages.All()[0].find(c.message), std::string::npos) << messages.All()[0];
    // The boxes are handled separately: the faulty one shows the old centre, 12h30m06s as 12h30.1m
    // or +41.2deg, while the other is still read and rewritten.
    if (messages.All()[0].starts_with("Right")) {
      EXPECT_EQ(ra, "12h30.1m");
      EXPECT_EQ(dec, "-05.4deg");
    } else {
      EXPECT_EQ(ra, "05h35.3m");
      EXPECT_EQ(dec, "+41.2deg");
    }
  }
}

// Right ascension is rounded to whole minutes: 150.12 degrees is 10h00.48m and gives 10h00m, while
// 150.125 is exactly half a minute past and goes up to 10h01m. 29.999 degrees is 1h59.996m, which
// carries to 02h00m.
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
