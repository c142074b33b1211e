#include "common/colour_style.h"

#include <algorithm>
#include <cmath>

namespace kestrava {

namespace {

double Linear(std::uint8_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Rgb c) {
  return 0.2126 * Linear(c.red) + 0.7152 * Linear(c.green) + 0.0722 * Linear(c.blue);
}

std::uint8_t Channel(double value) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// Mixes a colour towards white until it reaches the legible contrast on black;
// colours that already reach it are kept.
Rgb Lightened(Rgb c) {
  constexpr Rgb black{0, 0, 0};
  if (c == black || ContrastRatio(c, black) >= kLegibleContrast) return c;
  for (int step = 1; step <= 100; ++step) {
    const double t = step / 100.0;
    const Rgb mixed{Channel(c.red + (255 - c.red) * t), Channel(c.green + (255 - c.green) * t),
                    Channel(c.blue + (255 - c.blue) * t)};
    if (ContrastRatio(mixed, black) >= kLegibleContrast) return mixed;
  }
  return Rgb{255, 255, 255};
}

// Shapes keep their perceived brightness as red, so the wide light-blue
// backdrop turns a dim red and does not glow at the eyepiece; anything that
// is not black stays visible.
Rgb NightShape(Rgb c) {
  if (c == Rgb{0, 0, 0}) return c;
  constexpr double kDimmest = 48;
  return Rgb{Channel(std::max(kDimmest, 0.299 * c.red + 0.587 * c.green + 0.114 * c.blue)), 0, 0};
}

// Text keeps its strongest component, so labels stay readable.
Rgb NightText(Rgb c) {
  return Rgb{std::max({c.red, c.green, c.blue}), 0, 0};
}

// White parts turn dark and chromatic parts keep their hue at about half their
// strength, so light yellow prints olive and light grey prints dark grey.
Rgb Paper(Rgb c) {
  const int white = std::min({c.red, c.green, c.blue});
  const int chroma = std::max({c.red, c.green, c.blue}) - white;
  const double grey = 255 - white - chroma;
  constexpr double kChromaOnPaper = 0.55;
  return Rgb{Channel(grey + (c.red - white) * kChromaOnPaper),
             Channel(grey + (c.green - white) * kChromaOnPaper),
             Channel(grey + (c.blue - white) * kChromaOnPaper)};
}

// Stars in the colours of their classes on black, each light enough to be seen
// at a glance: hot stars blue-white, cool ones orange. The codes that are no
// class keep their palette colour, lightened as labels are.
std::array<Rgb, kPaletteSize> SpectralStarColours() {
  std::array<Rgb, kPaletteSize> stars{};
  for (int i = 0; i < kPaletteSize; ++i) stars[i] = Lightened(PaletteColour(i));
  stars[kBlue] = {150, 180, 255};       // O and B
  stars[kLightGrey] = {215, 225, 255};  // A
  stars[kCyan] = {250, 248, 230};       // F
  stars[kGreen] = {255, 238, 180};      // G
  stars[kMagenta] = {255, 205, 140};    // K
  stars[kRed] = {255, 160, 120};        // M and later
  stars[kYellow] = {210, 210, 210};     // no B-V
  return stars;
}

template <typename F>
std::array<Rgb, kPaletteSize> Mapped(const std::array<Rgb, kPaletteSize>& table, F f) {
  std::array<Rgb, kPaletteSize> out{};
  std::transform(table.begin(), table.end(), out.begin(), f);
  return out;
}

}  // namespace

double ContrastRatio(Rgb a, Rgb b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

ColourStyle ClassicColours() {
  ColourStyle style{};
  for (int i = 0; i < kPaletteSize; ++i) {
    style.shapes[i] = style.texts[i] = style.stars[i] = PaletteColour(i);
  }
  return style;
}

ColourStyle LegibleColours() {
  ColourStyle style = ClassicColours();
  style.texts = Mapped(style.texts, Lightened);
  style.stars = SpectralStarColours();
  return style;
}

ColourStyle NightColours(const ColourStyle& day) {
  return ColourStyle{Mapped(day.shapes, NightShape), Mapped(day.texts, NightText),
                     Mapped(day.stars, NightShape)};
}

ColourStyle PaperColours(const ColourStyle& screen) {
  ColourStyle paper{Mapped(screen.shapes, Paper), Mapped(screen.shapes, Paper),
                    Mapped(screen.stars, Paper)};
  // Labels on white need the same contrast as on black: darken them until
  // they reach it.
  constexpr Rgb white{255, 255, 255};
  for (Rgb& text : paper.texts) {
    while (ContrastRatio(text, white) < kLegibleContrast) {
      text = Rgb{Channel(text.red * 0.9), Channel(text.green * 0.9), Channel(text.blue * 0.9)};
    }
  }
  paper.texts[kBlack] = white;
  return paper;
}

}  // namespace kestrava
