#include "common/colour_style.h"

#include <gtest/gtest.h>

namespace kestrava {
namespace {

constexpr Rgb kBlackRgb{0, 0, 0};
constexpr Rgb kWhiteRgb{255, 255, 255};

// Reference values of the WCAG 2 definition: black on white is 21 : 1, and pure
// blue on black about 2.44 : 1, the contrast of the classic labels.
TEST(ColourStyle, ContrastFollowsTheWcagDefinition) {
  EXPECT_NEAR(ContrastRatio(kBlackRgb, kWhiteRgb), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(kWhiteRgb, kBlackRgb), 21.0, 1e-9);
  EXPECT_NEAR(ContrastRatio(Rgb{0, 0, 255}, kBlackRgb), 2.44, 0.01);
  EXPECT_NEAR(ContrastRatio(Rgb{128, 128, 128}, kBlackRgb), 5.32, 0.01);
}

TEST(ColourStyle, ClassicIsThePaletteItself) {
  const ColourStyle classic = ClassicColours();
  for (int i = 0; i < kPaletteSize; ++i) {
    EXPECT_EQ(classic.Shape(i), PaletteColour(i));
    EXPECT_EQ(classic.Text(i), PaletteColour(i));
  }
  EXPECT_EQ(classic.Shape(99), PaletteColour(kLightGrey));
}

TEST(ColourStyle, LegibleTextReachesTheContrastOnBlackAndShapesStay) {
  const ColourStyle legible = LegibleColours();
  for (int i = 1; i < kPaletteSize; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(ContrastRatio(legible.Text(i), kBlackRgb), kLegibleContrast);
    EXPECT_EQ(legible.Shape(i), PaletteColour(i));
  }
  // The labels' light blue keeps its hue: blue stays the strongest component.
  const Rgb label = legible.Text(kLightBlue);
  EXPECT_GT(label.blue, label.red);
  EXPECT_GT(label.blue, label.green);
  // Colours that already read keep their value.
  EXPECT_EQ(legible.Text(kLightYellow), PaletteColour(kLightYellow));
}

// Star inks by the catalogue's spectral codes (data/README.md): 1 O-B, 7 A,
// 3 F, 2 G, 5 K, 4 M, 6 without B-V.
TEST(ColourStyle, StarInksKeepThePaletteInClassicAndAreLightOnBlackInLegible) {
  const ColourStyle classic = ClassicColours();
  for (int i = 0; i < kPaletteSize; ++i) EXPECT_EQ(classic.Shape(kStarInk + i), PaletteColour(i));
  const ColourStyle legible = LegibleColours();
  for (int code : {kBlue, kLightGrey, kCyan, kGreen, kMagenta, kRed, kYellow}) {
    SCOPED_TRACE(code);
    // Seen on black as well as the brightest labels are read.
    EXPECT_GE(ContrastRatio(legible.Shape(kStarInk + code), kBlackRgb), 7.0);
    // The lines that share the index keep the palette's colour.
    EXPECT_EQ(legible.Shape(code), PaletteColour(code));
  }
  // Hot stars blue-white: blue the strongest by far, but every component lit.
  const Rgb hot = legible.Shape(kStarInk + kBlue);
  EXPECT_GE(hot.blue - hot.red, 60);
  EXPECT_GT(hot.blue, hot.green);
  EXPECT_GE(hot.red, 100);
  // Cool stars orange: red the strongest, blue the weakest.
  const Rgb cool = legible.Shape(kStarInk + kRed);
  EXPECT_GT(cool.red, cool.green);
  EXPECT_GT(cool.green, cool.blue);
  // At night they are reds; on paper dark on white.
  const ColourStyle night = NightColours(legible);
  const ColourStyle paper = PaperColours(legible);
  for (int i = 1; i < kPaletteSize; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(night.Shape(kStarInk + i).green, 0);
    EXPECT_EQ(night.Shape(kStarInk + i).blue, 0);
    EXPECT_GT(ContrastRatio(paper.Shape(kStarInk + i), kWhiteRgb), 2.0);
  }
}

TEST(ColourStyle, NightHasNoGreenOrBlueAndKeepsBrightness) {
  const ColourStyle night = NightColours(LegibleColours());
  for (int i = 0; i < kPaletteSize; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(night.Shape(i).green, 0);
    EXPECT_EQ(night.Shape(i).blue, 0);
    EXPECT_EQ(night.Text(i).green, 0);
    EXPECT_EQ(night.Text(i).blue, 0);
  }
  EXPECT_EQ(night.Shape(kBlack), kBlackRgb);
  EXPECT_EQ(night.Shape(kWhite).red, 255);
  // The light-blue backdrop is a dim red, the bright yellow planets bright.
  EXPECT_LE(night.Shape(kLightBlue).red, 64);
  EXPECT_GE(night.Shape(kLightYellow).red, 200);
  EXPECT_GE(night.Text(kLightBlue).red, 200);
}

TEST(ColourStyle, PaperTurnsTheSkyWhiteAndBrightInkDark) {
  const ColourStyle paper = PaperColours(LegibleColours());
  EXPECT_EQ(paper.Shape(kBlack), kWhiteRgb);
  EXPECT_EQ(paper.Shape(kWhite), kBlackRgb);
  EXPECT_EQ(paper.Shape(kLightGrey), (Rgb{63, 63, 63}));
  // Light yellow, the Sun and planets, prints as a darker yellow.
  const Rgb sun = paper.Shape(kLightYellow);
  EXPECT_EQ(sun.red, sun.green);
  EXPECT_LT(sun.blue, sun.red);
  EXPECT_GT(ContrastRatio(sun, kWhiteRgb), 3.0);
  for (int i = 1; i < kPaletteSize; ++i) {
    SCOPED_TRACE(i);
    EXPECT_GE(ContrastRatio(paper.Text(i), kWhiteRgb), kLegibleContrast);
  }
}

}  // namespace
}  // namespace kestrava
