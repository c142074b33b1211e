/*
 * Compares the number writer's text, character for character, with what printf gives for the same
 * value and precision, over a table of awkward doubles. The first test sweeps the fixed and the
 * significant form side by side, then joins the appending functions on one string. The second runs
 * under a locale whose decimal mark is a comma, where printf is no reference any more and the
 * expected texts are written out.
 */
#include "common/number_writer.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>

#include "common/decimal_comma_locale.h"

namespace kestrava {
namespace {

// Values where a writer of its own goes wrong: ties that round to even in
// binary, signed zeros, the ends of the double's range, the edges of the
// exponent form.
const double kHardValues[] = {0.0,
                              -0.0,
                              0.5,
                              -0.5,
                              2.5,
                              0.125,
                              -0.4,
                              1e-5,
                              1e-4,
                              9.9999999999999995e-5,
                              51543.625,
                              269.83473742521102,
                              1e16,
                              1e17,
                              123456789012345678.0,
                              DBL_MAX,
                              -DBL_MAX,
                              DBL_MIN,
                              4.9e-324,
                              std::nan(""),
                              std::numeric_limits<double>::infinity(),
                              359.99999999999994,
                              0.1 + 0.2};

// C's printf in the "C" locale is the reference for every form.
std::string Printf(const char* form, int precision, double value) {
  // The longest text asked for is -DBL_MAX with 17 decimals: a sign, 309 digits, a point, 17
  // decimals and the closing null, 329 characters.
  char text[400];
  std::snprintf(text, sizeof text, form, precision, value);
  return text;
}

TEST(NumberWriter, WritesPrintfsDigits) {
  for (const double value : kHardValues) {
    for (int precision = 0; precision <= 17; ++precision) {
      EXPECT_EQ(FixedText(value, precision), Printf("%.*f", precision, value))
          << precision << " decimals of " << Printf("%.*g", 17, value);
      // printf's %g reads a precision of 0 as 1, so zero digits is no form of its own.
      if (precision == 0) continue;
      EXPECT_EQ(SignificantText(value, precision), Printf("%.*g", precision, value))
          << precision << " digits of " << Printf("%.*g", 17, value);
    }
  }
  std::string text = "n=";
  // The smallest 64-bit number has no literal: its digits without the minus do not fit a long
  // long.
  AppendWhole(text, -9223372036854775807LL - 1);
  // The double nearest 0.005 lies slightly above it, so two decimals give 0.01 and not 0.00.
  AppendFixed(text, 0.005, 2);
  AppendSignificant(text, 269.83473742521102, kRoundTripDigits);
  EXPECT_EQ(text, "n=-92233720368547758080.01269.83473742521102");
}

TEST(NumberWriter, WritesAPointUnderADecimalCommaLocale) {
  KESTRAVA_UNDER_DECIMAL_COMMA(locale);
  // Shows that the locale took hold; without the comma here the checks below would prove nothing.
  ASSERT_EQ(Printf("%.*f", 1, 2.5), "2,5");
  EXPECT_EQ(FixedText(2.5, 1), "2.5");
  EXPECT_EQ(SignificantText(51543.625, kRoundTripDigits), "51543.625");
  EXPECT_EQ(SignificantText(1.5e-5, 6), "1.5e-05");
}

}  // namespace
}  // namespace kestrava
