/*
 * Checks chosen entries of the colour table, the first and last among them, and that indices just
 * below, just above and far past it fall back to entry 7.
 */
#include "common/palette.h"

#include <gtest/gtest.h>

namespace kestrava {
namespace {

TEST(Palette, HoldsTheSixteenColours) {
  EXPECT_EQ(PaletteColour(0), (Rgb{0, 0, 0}));
  EXPECT_EQ(PaletteColour(7), (Rgb{192, 192, 192}));
  EXPECT_EQ(PaletteColour(9), (Rgb{0, 0, 255}));
  EXPECT_EQ(PaletteColour(14), (Rgb{255, 255, 0}));
  EXPECT_EQ(PaletteColour(15), (Rgb{255, 255, 255}));
}

TEST(Palette, AnIndexOutsideTheTableIsLightGrey) {
  for (int index : {-1, 16, 99}) {
    EXPECT_EQ(ValidColourIndex(index), 7);
    EXPECT_EQ(PaletteColour(index), PaletteColour(7));
  }
}

}  // namespace
}  // namespace kestrava
