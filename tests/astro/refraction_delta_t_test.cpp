#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "astro/delta_t.h"
#include "astro/refraction.h"

namespace kestrava {
namespace {

constexpr double kDeg = std::numbers::pi / 180;

// Bennett's formula (J. Navigation 35, 255, 1982) takes the seen altitude: an
// independent route to the same standard atmosphere, good to 0.07'.
double BennettArcmin(double apparentDeg) {
  return 1 / std::tan((apparentDeg + 7.31 / (apparentDeg + 4.4)) * kDeg);
}

TEST(Refraction, AgreesWithBennettFromTheHorizonToTheZenith) {
  // Seen altitude -> refraction by Bennett; the true altitude below it must
  // give back the same refraction by Saemundsson, within 0.1' near the
  // horizon, as Meeus (Astronomical Algorithms, ch. 16) quotes.
  const double seen[] = {0, 0.5, 1, 2, 5, 10, 20, 30, 45, 60, 80};
  for (double a : seen) {
    const double bennettDeg = BennettArcmin(a) / 60;
    EXPECT_NEAR(RefractionDeg(a - bennettDeg) * 60, BennettArcmin(a), 0.1) << a;
  }
}

TEST(Refraction, PublishedValues) {
  // Standard refraction at seen altitude 0 is 34.5' (Meeus ch. 16), and the
  // seen altitude of a body on the true horizon is about 29'.
  EXPECT_NEAR(RefractedAltitudeDeg(-0.5744) * 60, 0, 0.2);
  EXPECT_NEAR(RefractionDeg(0) * 60, 28.98, 0.05);
  EXPECT_NEAR(RefractionDeg(90), 0, 1e-6);
  // Above 15 deg ERFA's model atmosphere (1010 hPa, 10 C, dry, 0.55 um)
  // agrees within 6 percent (the formula's standard air is a little denser).
  double a = 0, b = 0;
  eraRefco(1010, 10, 0, 0.55, &a, &b);
  for (double h = 15; h <= 85; h += 10) {
    const double z = (90 - h) * kDeg;
    const double erfaArcsec = (a * std::tan(z) + b * std::pow(std::tan(z), 3)) * 206264.8;
    EXPECT_NEAR(RefractionDeg(h) * 3600 / erfaArcsec, 1, 0.06) << h;
  }
}

TEST(Refraction, SeenAltitudeRisesWithTheTrueOneBelowTheHorizon) {
  double previous = RefractedAltitudeDeg(-10);
  for (double h = -9.99; h < 5; h += 0.01) {
    const double now = RefractedAltitudeDeg(h);
    EXPECT_GT(now, previous) << h;
    previous = now;
  }
  EXPECT_EQ(RefractionDeg(-6), 0);
}

// Across the horizon, true altitude to seen: Saemundsson's formula in full
// down to -0.6 deg, below the true altitude seen on the horizon; then the
// refraction fades linearly to none at -1 deg, half of it halfway, so that a
// set star is never lifted from below -1 deg (the fade to -5 deg lifted one
// at -1.9 deg by 0.74 deg).
TEST(Refraction, FadesUnderTheHorizonToNoneAtMinusOneDegree) {
  // Saemundsson's refraction at -0.6 deg, arcminutes: 1.02 cot(h + 10.3 / (h + 5.11)).
  const double atFadeDeg = (1.02 / std::tan((-0.6 + 10.3 / 4.51) * kDeg) + 0.0019279) / 60;
  EXPECT_NEAR(atFadeDeg * 60, 34.7, 0.05);
  const struct {
    double trueDeg, seenDeg;
  } cases[] = {
      {-0.6, -0.6 + atFadeDeg},
      {-0.8, -0.8 + atFadeDeg / 2},
      {-0.9, -0.9 + atFadeDeg / 4},
      {-1, -1},
      {-1.9, -1.9},
      {-4, -4},
      {-90, -90},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(RefractedAltitudeDeg(c.trueDeg), c.seenDeg, 1e-12) << c.trueDeg;
  }
  // Whatever is seen on the horizon or above has the formula in full
  // (Bennett's 34.5' at seen 0, Meeus ch. 16).
  EXPECT_NEAR(RefractedAltitudeDeg(-0.5746), 0, 0.2 / 60);
}

TEST(DeltaT, PublishedValues) {
  // Espenak & Meeus, NASA Five Millennium Canon, table of observed Delta T.
  struct Case {
    double year, seconds, tolerance;
  } cases[] = {
      {1900.0, -2.79, 0.15}, {1910.0, 10.38, 0.3}, {1950.0, 29.07, 0.15}, {1980.0, 50.54, 0.1},
      {2000.0, 63.83, 0.1},  {2010.0, 66.07, 0.1}, {2020.0, 69.36, 0.1},
  };
  for (const Case& c : cases) EXPECT_NEAR(DeltaTSeconds(c.year), c.seconds, c.tolerance) << c.year;
}

TEST(DeltaT, ContinuousAndGrowingAfterTheTable) {
  double previous = DeltaTSeconds(2025);
  for (double year = 2025.01; year < 2101; year += 0.01) {
    const double now = DeltaTSeconds(year);
    // No jump: a hundredth of a year adds at most 0.03 s here.
    EXPECT_LT(std::fabs(now - previous), 0.03) << year;
    if (year > 2035) {
      EXPECT_GT(now, previous) << year;
    }
    previous = now;
  }
  // The long-term model puts 2100 some two minutes and more after UT.
  EXPECT_GT(DeltaTSeconds(2100), 120);
  EXPECT_LT(DeltaTSeconds(2100), 220);
}

TEST(DeltaT, DecimalYear) {
  EXPECT_DOUBLE_EQ(DecimalYearOfMjd(51544.5), 2000.0);
  EXPECT_NEAR(DecimalYearOfMjd(15020.0), 1900.0, 0.01);
}

}  // namespace
}  // namespace kestrava
