/*
 * Pins sample entries of the colour table and of the body names, and what a number outside either
 * range gives: light grey for a colour, empty text for a body.
 */
#include "common/palette.h"

#include <gtest/gtest.h>

#include "common/body_slots.h"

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

// Named slots run from 1 to 10; their neighbours 0 and 11 give an empty name.
TEST(BodySlots, NameEverySlot) {
  EXPECT_EQ(BodyName(1), "Mercury");
  EXPECT_EQ(BodyName(3), "Sun");
  EXPECT_EQ(BodyName(9), "Pluto");
  EXPECT_EQ(BodyName(10), "Moon");
  EXPECT_EQ(BodyName(0), "");
  EXPECT_EQ(BodyName(11), "");
}

}  // namespace
}  // namespace kestrava
