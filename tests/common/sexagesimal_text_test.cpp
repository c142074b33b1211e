/*
 * Checks the readers that turn typed angles into numbers: right ascension in hours, declination in
 * degrees, and coordinates on the Earth in signed degrees. Tables of spellings for the same few
 * places are compared with values computed from their parts, so the separators, unit marks and
 * signs must not change the result. Matching tables of refused texts show that a reader gives no
 * value rather than a partial one.
 */
#include "common/sexagesimal_text.h"

#include <gtest/gtest.h>

namespace kestrava {
namespace {

// The Orion Nebula, 5h35m17.3s -5°23'28" (J2000), in the forms users type.
constexpr double kOrionRaHours = 5 + 35 / 60.0 + 17.3 / 3600;
// The minus stands outside the sum because it covers the minutes and seconds too: -(5 + 0.38333 +
// 0.00778) = -5.39111, not -4.60889.
constexpr double kOrionDec = -(5 + 23 / 60.0 + 28 / 3600.0);

// Fields are added up without a range check or folding: "25h75m" is 25 + 1.25 = 26.25 hours, and
// "-1h" stays negative.
TEST(ReadRightAscensionText, ReadsEveryForm) {
  struct Case {
    const char* text;
    double hours;
  } cases[] = {
      {"5h35m17.3s", kOrionRaHours},
      {"5h 35m 17.3s", kOrionRaHours},
      {"5 35 17.3", kOrionRaHours},
      {"5:35:17.3", kOrionRaHours},
      {" 05H35M17.3S ", kOrionRaHours},
      {"05h35.3m", 5 + 35.3 / 60},
      {"5h35m", 5 + 35 / 60.0},
      {"5:35", 5 + 35 / 60.0},
      {"5.5", 5.5},
      {"5.5h", 5.5},
      {".5", 0.5},
      {"-1h", -1},
      {"25h75m", 25 + 75 / 60.0},
  };
  for (const Case& c : cases) {
    const auto ra = ReadRightAscensionText(c.text);
    ASSERT_TRUE(ra.has_value()) << c.text;
    EXPECT_NEAR(ra->Total(), c.hours, 1e-12) << c.text;
  }
}

TEST(ReadDeclinationText, ReadsEveryForm) {
  struct Case {
    const char* text;
    double degrees;
  } cases[] = {
      {"-5 23 28", kOrionDec},
      {"-5\u00b023'28\"", kOrionDec},
      {"-5\u00b0 23\u2032 28\u2033", kOrionDec},
      {"-5:23:28", kOrionDec},
      {"-5d23m28s", kOrionDec},
      {"\u22125\u00b023'28''", kOrionDec},
      {"-5 23", -(5 + 23 / 60.0)},
      {"-5\u00b023'", -(5 + 23 / 60.0)},
      {"-5.4", -5.4},
      {"+05.3deg", 5.3},
      {"- 0 30", -0.5},
      {"12.5\u00b0", 12.5},
      {" 2E-06", 2e-6},
      {"-.5", -0.5},
  };
  for (const Case& c : cases) {
    const auto dec = ReadDeclinationText(c.text);
    ASSERT_TRUE(dec.has_value()) << c.text;
    EXPECT_NEAR(dec->Total(), c.degrees, 1e-12) << c.text;
  }
}

// Only the last field may have a fraction, units must come in falling order without repeats, and
// nothing may follow the seconds. So "5h35h", "5 35.5 17" and a fourth field are refused, as is a
// decimal comma.
TEST(ReadAngleTexts, RefuseEveryOtherText) {
  for (const char* text : {"", "h", "5m", "5h35h", "5.5h35m", "5 35.5 17", "5:35:17:00",
                           "5:", "5h35m17s0", "5,5", "--5", "abc", "5 35 17 1"}) {
    EXPECT_FALSE(ReadRightAscensionText(text).has_value()) << text;
  }
  for (const char* text :
       {"", "-", "-5,4", "-5'23\u00b0", "south", "--5", "-5 23.5 10", "-5\u00b023'28\"x"}) {
    EXPECT_FALSE(ReadDeclinationText(text).has_value()) << text;
  }
}

// New York City Hall, 40°42'46" N 74°0'22" W, and Tokyo, in the forms of
// atlases, maps and the settings file.
TEST(ReadCoordinateText, ReadsSignsCompassLettersAndSexagesimalForms) {
  // East and north count as positive, so 74°0'22" W is -74.00611.
  constexpr double kNewYorkLongitude = -(74 + 22 / 3600.0);
  constexpr double kNewYorkLatitude = 40 + 42 / 60.0 + 46 / 3600.0;
  struct Case {
    const char* text;
    EarthAxis axis;
    double degrees;
  } cases[] = {
      {"-74.006", EarthAxis::Longitude, -74.006},
      {"286", EarthAxis::Longitude, 286},
      {"74°0'22\" W", EarthAxis::Longitude, kNewYorkLongitude},
      {"74\u00b00\u203222\u2033W", EarthAxis::Longitude, kNewYorkLongitude},
      {"w 74 0 22", EarthAxis::Longitude, kNewYorkLongitude},
      {"-74:00:22", EarthAxis::Longitude, kNewYorkLongitude},
      {"139.69E", EarthAxis::Longitude, 139.69},
      {"40 42 46 N", EarthAxis::Latitude, kNewYorkLatitude},
      {" 40°42'46\"n ", EarthAxis::Latitude, kNewYorkLatitude},
      {"33 52 S", EarthAxis::Latitude, -(33 + 52 / 60.0)},
      {"S 33.87", EarthAxis::Latitude, -33.87},
      {"2E-06", EarthAxis::Latitude, 2e-6},
  };
  // A longitude above 180 is returned as typed: 286 does not become -74.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<double> read = ReadCoordinateText(c.text, c.axis);
    ASSERT_TRUE(read);
    EXPECT_NEAR(*read, c.degrees, 1e-12);
  }
}

// A direction is given once, by a sign or by a letter. "+40 N" is refused although the two agree,
// and a letter without a number is no coordinate.
TEST(ReadCoordinateText, RefusesLettersOfTheOtherAxisTwoSignsAndOtherText) {
  struct Case {
    const char* text;
    EarthAxis axis;
  } cases[] = {
      {"40 N", EarthAxis::Longitude},  {"74 W", EarthAxis::Latitude},
      {"-74 W", EarthAxis::Longitude}, {"+40 N", EarthAxis::Latitude},
      {"N", EarthAxis::Latitude},      {"", EarthAxis::Latitude},
      {"74 WW", EarthAxis::Longitude}, {"north", EarthAxis::Latitude},
      {"N 40 S", EarthAxis::Latitude},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(ReadCoordinateText(c.text, c.axis)) << c.text;
  }
}

}  // namespace
}  // namespace kestrava
