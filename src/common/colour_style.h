#pragma once

#include <array>

#include "common/palette.h"

namespace kestrava {

// How the palette's sixteen indices look on a surface. The drawing code names
// palette indices only; a style decides the colours, with a separate table for
// text so that labels can be made legible without changing the lines, dots and
// fills that share their index.
struct ColourStyle {
  std::array<Rgb, kPaletteSize> shapes;
  std::array<Rgb, kPaletteSize> texts;
  // The star inks, by the catalogue's colour code.
  std::array<Rgb, kPaletteSize> stars;

  Rgb Shape(int index) const {
    return IsStarInk(index) ? stars[index - kStarInk] : shapes[ValidColourIndex(index)];
  }
  Rgb Text(int index) const { return texts[ValidColourIndex(index)]; }
};

// The sixteen colours exactly as the palette holds them, for shapes, text and
// star inks.
ColourStyle ClassicColours();
// The default: the palette for shapes, with every text colour lightened where
// needed to reach a contrast of at least 4.5 : 1 against black, and the star
// inks in the colours of their spectral classes, light enough to stand out on
// black.
ColourStyle LegibleColours();
// A style in reds only on black, for use at the telescope: shapes keep their
// perceived brightness as red (never below a dim 48), text its strongest
// component.
ColourStyle NightColours(const ColourStyle& day);
// A style for paper: black becomes white and bright colours dark, so the sky
// prints as dark stars on white; dim colours stay dim (light on paper).
ColourStyle PaperColours(const ColourStyle& screen);

// WCAG 2 contrast ratio of two colours, 1 to 21.
double ContrastRatio(Rgb a, Rgb b);

// The contrast that labels must reach against their background.
inline constexpr double kLegibleContrast = 4.5;

}  // namespace kestrava
