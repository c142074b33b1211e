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

}  // namespace
}  // namespace kestrava
