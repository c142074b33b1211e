#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>
#include <vector>

#include "catalog/star_files.h"
#include "common/number_text.h"
#include "common/palette.h"
#include "common/surface.h"
#include "layers/projector.h"

namespace kestrava {

// A star drawn by the last redraw of a chart, for identifying it under the
// pointer.
struct PlottedStar {
  int X = 0;  // drawing units, 0..7000
  int Y = 0;  // drawing units, 0..5500
  // Degrees, the catalogue's place: the chart's catalogue frame takes it to
  // the place drawn when the star is asked for.
  double Ra = 0;
  double Dec = 0;
  float StarInfo = 0;  // magnitude + colour code / 1000
  // The spectral colour code made whole, as read from the file: the catalogue
  // magnitudes carry hundredths, which the thousandths of StarInfo cannot
  // keep apart from the code.
  long ColourCode = 0;
};

// Far more stars than the widest field of any real catalogue shows: the list
// of plotted stars stops there, so a damaged file cannot exhaust the memory.
inline constexpr size_t kMostPlottedStars = 1 << 20;

// How a view draws its stars: a dot `BaseWidth` pixels across at magnitude 0
// and a pixel less for each magnitude fainter (the magnitude made whole), in
// the class's palette colour, or light grey when not `Colour`. `Legible` stars
// take the star ink of their class and the legible scale of widths.
struct StarStyle {
  double BaseWidth = 8;
  bool Colour = true;
  bool Legible = false;
};

// A pen width in pixels from a computed value: a dot is never thinner than
// one pixel, and a damaged record cannot ask for one wider than the biggest
// dots of any view.
inline int DotWidth(double pixels) {
  constexpr double kWidest = 200;
  return std::isnan(pixels) ? 1 : static_cast<int>(std::clamp(pixels, 1.0, kWidest));
}

// The width of a star's dot. The legible scale spreads the magnitudes over
// half as many pixels again, so that a star of the fifth magnitude is a disc
// beside the points of the ninth, and half a magnitude less gives the faintest
// file's stars single pixels.
inline int StarWidth(const StarStyle& style, double magnitude) {
  constexpr double kLegiblePixelsPerMagnitude = 1.5;
  if (!style.Legible) return DotWidth(style.BaseWidth - MakeWhole(magnitude));
  return DotWidth(kLegiblePixelsPerMagnitude * (style.BaseWidth - 0.5 - magnitude));
}

// The palette colour of a star's colour code: the code made whole, light grey
// when that is no palette index (or no number).
inline int StarColour(double code) {
  const double whole = MakeWhole(code);
  if (!(whole >= 0 && whole < kPaletteSize)) return kLightGrey;
  return static_cast<int>(whole);
}

// The lists one batch of stars is drawn from, kept by the caller between
// redraws so that a redraw allocates nothing.
struct StarScratch {
  std::vector<J2000Place> Places;  // the batch's catalogue places
  std::vector<Vector3> Axes;       // or their unit vectors
  std::vector<Projected> Points;   // where the projector put them
  std::vector<RoundDot> Dots;      // the dots of the stars shown
};

// Stars a source hands to the layer at a time: a batch stays in the
// processor's nearest cache.
inline constexpr size_t kStarBatch = 512;

// The star layer: the shown stars of a projected batch as dots at their whole
// points, `starAt(i)` giving the i-th star of the batch only when it shows (a
// source may decode its stars then), appended in order to `plotted` when
// there is one (up to kMostPlottedStars), and drawn in one call.
template <typename StarAt>
void DrawShownStars(std::span<const Projected> points, StarAt starAt, const StarStyle& style,
                    Surface& surface, std::vector<PlottedStar>* plotted,
                    std::vector<RoundDot>& dots) {
  dots.clear();
  for (size_t i = 0; i < points.size(); ++i) {
    if (!points[i].Shown) continue;
    const ChartStar star = starAt(i);
    const double x = MakeWhole(points[i].Point.X);
    const double y = MakeWhole(points[i].Point.Y);
    const double code = MakeWhole(star.ColourCode);
    if (plotted != nullptr && plotted->size() < kMostPlottedStars) {
      plotted->push_back({static_cast<int>(x), static_cast<int>(y), star.Ra, star.Dec,
                          static_cast<float>(star.Magnitude + star.ColourCode / 1000),
                          static_cast<long>(code)});
    }
    const int colour = style.Legible ? kStarInk + StarColour(code) : StarColour(code);
    dots.push_back({x, y, StarWidth(style, star.Magnitude), style.Colour ? colour : kLightGrey});
  }
  if (!dots.empty()) surface.DrawDots(dots);
}

// A batch of stars known by their catalogue places (a few hundred, read from
// a table or a file), projected in one call and drawn by DrawShownStars.
void DrawStarBatch(const Projector& projector, std::span<const ChartStar> stars,
                   const StarStyle& style, Surface& surface, std::vector<PlottedStar>* plotted,
                   StarScratch& scratch);

}  // namespace kestrava
