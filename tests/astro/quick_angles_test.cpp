// The table-and-series sines and angles against the standard library's.
#include "astro/quick_angles.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace kestrava {
namespace {

constexpr double kRadPerDeg = std::numbers::pi / 180;

TEST(QuickAngles, SinesAndCosinesAreTheLibrarysToAFewUnitsInTheLastPlace) {
  // Table steps, the quarter degree between them, both ends of the table,
  // a turn either side of the circle, and angles beyond it.
  std::vector<double> angles = {0,   0.25, -0.25, 0.2499, 89.75, 90,   179.999, 359.99,
                                360, -360, 720,   -359.8, 719.9, -1e3, 2.5e4};
  for (double a = -400; a < 800; a += 0.0137) angles.push_back(a);
  for (double degrees : angles) {
    double sine = 0, cosine = 0;
    SinCosDegrees(degrees, sine, cosine);
    // The reference's own rounding of a large angle in radians counts too.
    const double radians = degrees * kRadPerDeg;
    const double tolerance = 5e-16 + 2.3e-16 * std::fabs(radians);
    EXPECT_NEAR(sine, std::sin(radians), tolerance) << degrees;
    EXPECT_NEAR(cosine, std::cos(radians), tolerance) << degrees;
  }
}

TEST(QuickAngles, UnitVectorsPointWhereTheAnglesSay) {
  for (const auto& [ra, dec] : std::vector<std::pair<double, double>>{
           {0, 0}, {83.82, -5.39}, {359.999, 89.9}, {180, -90}, {37.95, 89.26}, {305, 40}}) {
    const Vector3 v = DirectionOfDegrees(ra, dec);
    EXPECT_NEAR(v[0], std::cos(dec * kRadPerDeg) * std::cos(ra * kRadPerDeg), 1e-15);
    EXPECT_NEAR(v[1], std::cos(dec * kRadPerDeg) * std::sin(ra * kRadPerDeg), 1e-15);
    EXPECT_NEAR(v[2], std::sin(dec * kRadPerDeg), 1e-15);
  }
}

// A place turned a little (the size of a star's step of date) is read back
// as atan2 reads it, across 0 h, near and at the poles and beyond the series.
TEST(QuickAngles, AnglesOfANearbyPlaceAreAtan2s) {
  struct Case {
    double Ra, Dec;          // the known place
    double TurnRa, TurnDec;  // the nearby place's difference, degrees
  };
  const std::vector<Case> cases = {
      {305, 40, 0.3, -0.2},   {0.01, 10, -0.05, 0.01}, {359.98, -30, 0.05, 0.1},
      {37.95, 89.26, 2, 0.3}, {120, 89.999, 40, 0},    {0, 90, 0, -0.01},
      {200, -45, 8, 5},       {10, 0, -0.36, 0.15},    {90, -89.5, 0.5, -0.4}};
  for (const Case& c : cases) {
    const Vector3 known = DirectionOfDegrees(c.Ra, c.Dec);
    const double ra = c.Ra + c.TurnRa, dec = c.Dec + c.TurnDec;
    const Vector3 near{std::cos(dec * kRadPerDeg) * std::cos(ra * kRadPerDeg),
                       std::cos(dec * kRadPerDeg) * std::sin(ra * kRadPerDeg),
                       std::sin(dec * kRadPerDeg)};
    double gotRa = 0, gotDec = 0;
    AnglesNear(near, c.Ra, c.Dec, known, gotRa, gotDec);
    double wantRa = std::atan2(near[1], near[0]) / kRadPerDeg;
    if (wantRa < 0) wantRa += 360;
    const double wantDec = std::atan2(near[2], std::hypot(near[0], near[1])) / kRadPerDeg;
    EXPECT_GE(gotRa, 0) << c.Ra << " " << c.Dec;
    EXPECT_LT(gotRa, 360) << c.Ra << " " << c.Dec;
    // Right ascension means little at a pole: compare it by its arc there.
    EXPECT_NEAR(std::remainder(gotRa - wantRa, 360) * std::cos(wantDec * kRadPerDeg), 0, 1e-11)
        << c.Ra << " " << c.Dec;
    EXPECT_NEAR(gotDec, wantDec, 1e-11) << c.Ra << " " << c.Dec;
  }
}

}  // namespace
}  // namespace kestrava
