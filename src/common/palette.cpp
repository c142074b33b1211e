/*
 * Turns a colour index into its red, green and blue, after a range check that keeps the table
 * lookup in bounds.
 */
#include "common/palette.h"

#include <array>

namespace kestrava {

namespace {
// Stands in the order of PaletteIndex, so entry 7 is kLightGrey.
constexpr std::array<Rgb, kPaletteSize> kColours{{
    {0, 0, 0},
    {0, 0, 128},
    {0, 128, 0},
    {0, 128, 128},
    {128, 0, 0},
    {128, 0, 128},
    {128, 128, 0},
    {192, 192, 192},
    {128, 128, 128},
    {0, 0, 255},
    {0, 255, 0},
    {0, 255, 255},
    {255, 0, 0},
    {255, 0, 255},
    {255, 255, 0},
    {255, 255, 255},
}};
}  // namespace

int ValidColourIndex(int index) { return index >= 0 && index < kPaletteSize ? index : kLightGrey; }

Rgb PaletteColour(int index) { return kColours[ValidColourIndex(index)]; }

}  // namespace kestrava
