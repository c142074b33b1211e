/*
 * Pins how numbers are read from text and written back. Two readers differ in strictness:
 * ReadNumber takes what it can from the front and falls back to 0, while ReadSettingsNumber takes
 * the whole item or gives no value. The writers are checked for their exact text, then fed to the
 * readers to show that a value survives the trip. The same expectations are repeated under a
 * locale with a decimal comma, and the rounding helpers are checked at their edges.
 */
#include "common/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>

#include "common/decimal_comma_locale.h"

namespace kestrava {
namespace {

// Spaces are skipped even inside a number, and reading stops at the first character that cannot
// continue it: " 1 2 . 5" gives 12.5, "1.2.3" stops at the second point with 1.2, and "1E5" gives
// 1 because this rule knows no exponent. Text that yields no digits gives 0.
TEST(ReadNumber, FollowsTheBoxRule) {
  struct Case {
    const char* text;
    double value;
  } cases[] = {
      {"", 0},     {"abc", 0},         {"05", 5},           {"0 5", 5},
      {"5 ", 5},   {" 1 2 . 5", 12.5}, {"-12.5deg", -12.5}, {"+3", 3},
      {"- 4", -4}, {".5", 0.5},        {"1.2.3", 1.2},      {"12:30", 12},
      {"--5", 0},  {"5-", 5},          {"1E5", 1},          {"-", 0},
      {".", 0},    {"  -.25x", -0.25},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(ReadNumber(c.text), c.value) << c.text;
}

// 400 nines lie far above the largest double, about 1.8e308, so the result is held at that limit
// with its sign kept instead of becoming infinite.
TEST(ReadNumber, HugeTextStaysFinite) {
  EXPECT_EQ(ReadNumber(std::string(400, '9')), DBL_MAX);
  EXPECT_EQ(ReadNumber("-" + std::string(400, '9')), -DBL_MAX);
}

// The exponent may be written with E, e or D, so "3D2" is 3 * 10^2 = 300. Spaces around the item
// are allowed.
TEST(ReadSettingsNumber, AcceptsTheFileForms) {
  struct Case {
    const char* item;
    double value;
  } cases[] = {{" 140", 140},  {"  12.5  ", 12.5}, {".7", 0.7}, {"-.5", -0.5}, {"1.5E+20", 1.5e20},
               {"2e-7", 2e-7}, {"3D2", 300},       {"+35", 35}, {"7.", 7}};
  for (const Case& c : cases) {
    // Dereferencing an empty optional is undefined, so a refused item must end the test before the
    // next line.
    ASSERT_TRUE(ReadSettingsNumber(c.item).has_value()) << c.item;
    EXPECT_DOUBLE_EQ(*ReadSettingsNumber(c.item), c.value) << c.item;
  }
}

// Unlike ReadNumber, which makes 12 of "1 2" and 1 of "1E", this reader refuses an item with a
// space inside or an exponent without digits.
TEST(ReadSettingsNumber, RejectsWhatIsNotANumber) {
  for (const char* item : {"", " ", "abc", "12a", "1 2", "1E", "+", ".", "--1", "1.2.3"}) {
    EXPECT_FALSE(ReadSettingsNumber(item).has_value()) << item;
  }
}

// A space stands where a minus would, and the zero before the point is dropped. At most 15
// significant digits are written: 0.1 + 0.2 is stored as 0.30000000000000004 and comes out as "
// .3", while 1e15 would need 16 digits and so takes an exponent. Negative zero loses its sign.
TEST(GeneralNumberText, WritesTheShortestForm) {
  struct Case {
    double x;
    const char* text;
  } cases[] = {
      {0.5, " .5"},
      {-0.5, "-.5"},
      {40, " 40"},
      {0, " 0"},
      {-0.0, " 0"},
      {140, " 140"},
      {0.7, " .7"},
      {50.9, " 50.9"},
      {0.1 + 0.2, " .3"},
      {-12.25, "-12.25"},
      {1.0 / 3, " .333333333333333"},
      {123456789012345.0, " 123456789012345"},
      {1e15, " 1E+15"},
      {-2.5e20, "-2.5E+20"},
      {0.00001, " .00001"},
      {0.000002, " 2E-06"},
      {1.4, " 1.4"},
      {1, " 1"},
  };
  for (const Case& c : cases) EXPECT_EQ(GeneralNumberText(c.x), c.text) << c.x;
}

// The f suffix matters: a float gets seven significant digits, where a double would show the
// digits its conversion adds. 12345678 has eight, so it is rounded to 1.234568E+07.
TEST(GeneralNumberText, SinglePrecisionKeepsSevenDigits) {
  EXPECT_EQ(GeneralNumberText(0.5f), " .5");
  EXPECT_EQ(GeneralNumberText(0.7f), " .7");  // not .699999988079071
  EXPECT_EQ(GeneralNumberText(1234567.f), " 1234567");
  EXPECT_EQ(GeneralNumberText(12345678.f), " 1.234568E+07");
  EXPECT_EQ(GeneralNumberText(-0.3f), "-.3");
}

TEST(GeneralNumberText, ReadsBackThroughBothReaders) {
  // These values have at most 15 significant digits, so the written text loses nothing. 1.0 / 3
  // would not come back within the tolerance.
  for (double x : {0.5, -0.5, 140.0, 35.123456789, 1e-9, 6.02e23, -7.25}) {
    EXPECT_DOUBLE_EQ(*ReadSettingsNumber(GeneralNumberText(x)), x) << x;
  }
  EXPECT_DOUBLE_EQ(ReadNumber(GeneralNumberText(-0.5)), -0.5);
  // The plain form leaves out the leading space that stands for a plus.
  EXPECT_EQ(PlainNumberText(0.5), ".5");
  EXPECT_EQ(PlainNumberText(-3.0), "-3");
}

// The C library's number functions follow the global locale. Under a decimal comma such a reader
// would stop at the point and make -12 of "-12.5deg", and such a writer would put a comma into the
// text.
TEST(NumberText, MeansTheSameUnderADecimalCommaLocale) {
  KESTRAVA_UNDER_DECIMAL_COMMA(locale);
  EXPECT_DOUBLE_EQ(ReadNumber("-12.5deg"), -12.5);
  EXPECT_DOUBLE_EQ(ReadNumber(" 1 2 . 5"), 12.5);
  EXPECT_DOUBLE_EQ(*ReadSettingsNumber(" 139.75"), 139.75);
  EXPECT_DOUBLE_EQ(*ReadSettingsNumber("1.5E+20"), 1.5e20);
  EXPECT_DOUBLE_EQ(*ReadSettingsNumber("3D2"), 300);
  EXPECT_EQ(GeneralNumberText(35.125), " 35.125");
  EXPECT_EQ(GeneralNumberText(-2.5e20), "-2.5E+20");
  EXPECT_EQ(GeneralNumberText(0.7f), " .7");
  EXPECT_EQ(ReadNumber(std::string(400, '9')), DBL_MAX);
}

// Overflow is held at the largest double of the same sign, and underflow gives 0. Both are range
// errors to a parser, so they must be told apart.
TEST(ReadDecimal, KeepsTheRangeEnds) {
  EXPECT_EQ(ReadDecimal("1e400"), DBL_MAX);
  EXPECT_EQ(ReadDecimal("-1e400"), -DBL_MAX);
  EXPECT_EQ(ReadDecimal("1e-400"), 0);
  EXPECT_EQ(ReadDecimal("0.0000001e-400"), 0);
  EXPECT_EQ(ReadDecimal("+2.5"), 2.5);
  EXPECT_EQ(ReadDecimal("123456789e-3"), 123456.789);
}

// Two is the least width, not a limit: 60 is not carried over and 2100 is not cut.
TEST(TwoDigitField, PadsOneDigit) {
  EXPECT_EQ(TwoDigitField(0), "00");
  EXPECT_EQ(TwoDigitField(7), "07");
  EXPECT_EQ(TwoDigitField(10), "10");
  EXPECT_EQ(TwoDigitField(60), "60");
  EXPECT_EQ(TwoDigitField(2100), "2100");
}

TEST(MakeWhole, RoundsHalfUp) {
  EXPECT_EQ(MakeWhole(2.5), 3);
  EXPECT_EQ(MakeWhole(-2.5), -2);
  EXPECT_EQ(MakeWhole(-2.6), -3);
}

// The floor without a call is the library's, bit for bit: signed zeros,
// the ends of the exact range, the halves and the largest fractions below a
// whole number, beyond the range, infinities and NaN.
TEST(FloorOf, IsTheLibrarysFloorBitForBit) {
  // The largest double below 1: a floor that rounds on the way would turn it into 1 instead of 0.
  const double below1 = std::nextafter(1.0, 0.0);
  const double cases[] = {0.0,
                          -0.0,
                          0.5,
                          -0.5,
                          below1,
                          -below1,
                          1.0,
                          -1.0,
                          2.5,
                          -2.5,
                          1e-300,
                          -1e-300,
                          36000.0 - 1e-9,
                          -9000.0 + 1e-9,
                          0x1p52 - 0.5,
                          -(0x1p52 - 0.5),
                          0x1p52,
                          -0x1p52,
                          0x1p63 + 4096.0,
                          -0x1p70,
                          1e300,
                          HUGE_VAL,
                          -HUGE_VAL,
                          NAN};
  for (const double value : cases) {
    const double want = std::floor(value);
    const double got = FloorOf(value);
    // NaN compares unequal even to itself, so it cannot go through the comparison below.
    if (std::isnan(want)) {
      EXPECT_TRUE(std::isnan(got));
      continue;
    }
    EXPECT_EQ(got, want) << value;
    // 0.0 == -0.0 holds, so the sign of a zero needs its own check.
    EXPECT_EQ(std::signbit(got), std::signbit(want)) << value;
  }
}

}  // namespace
}  // namespace kestrava
