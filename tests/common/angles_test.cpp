#include "common/angles.h"

#include <gtest/gtest.h>

namespace kestrava {
namespace {

TEST(Angles, FoldingIntoOneTurnStaysInsideItsRange) {
  struct Case {
    double degrees, normalised, signedDegrees;
  } cases[] = {
      {0, 0, 0},
      {359.5, 359.5, -0.5},
      {360, 0, 0},
      {725, 5, 5},
      {3600.25, 0.25, 0.25},
      {-0.5, 359.5, -0.5},
      {-359.5, 0.5, 0.5},
      {-720, 0, 0},
      // Half a turn is counted from below, from whichever side it is reached.
      {180, 180, -180},
      {-180, 180, -180},
      {540, 180, -180},
      // A hair below zero: adding a turn rounds to 360 itself, which is outside.
      {-1e-14, 0, -1e-14},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(NormalisedDegrees(c.degrees), c.normalised) << c.degrees;
    EXPECT_EQ(SignedDegrees(c.degrees), c.signedDegrees) << c.degrees;
  }
}

}  // namespace
}  // namespace kestrava
