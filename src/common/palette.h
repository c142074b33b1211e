#pragma once

#include <cstdint>

namespace kestrava {

// The standard 16-colour palette. Every drawing colour of both views, and the
// colour field of the star catalogues, is an index into it.
struct Rgb {
  std::uint8_t red;
  std::uint8_t green;
  std::uint8_t blue;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr int kPaletteSize = 16;

// Palette entries by their index.
enum PaletteIndex : int {
  kBlack = 0,
  kBlue = 1,
  kGreen = 2,
  kCyan = 3,
  kRed = 4,
  kMagenta = 5,
  kYellow = 6,
  kLightGrey = 7,
  kGrey = 8,
  kLightBlue = 9,
  kLightGreen = 10,
  kLightCyan = 11,
  kLightRed = 12,
  kLightMagenta = 13,
  kLightYellow = 14,
  kWhite = 15,
};

// A star ink: kStarInk + a catalogue colour code (0..15), drawn in the star
// colour the style gives that code, so that stars can be lighter than the
// lines that share their palette index.
inline constexpr int kStarInk = kPaletteSize;
inline constexpr int kInkCount = 2 * kPaletteSize;
inline constexpr bool IsStarInk(int index) { return index >= kStarInk && index < kInkCount; }

// Colour of a palette index in 0..15; any other index gives light grey (7),
// the colour a star with an unknown class is drawn in.
Rgb PaletteColour(int index);

// The index itself when it lies in 0..15, otherwise 7.
int ValidColourIndex(int index);

}  // namespace kestrava
