#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "catalog/star_files.h"
#include "chart/chart_colours.h"
#include "chart/chart_frame.h"
#include "chart/chart_pen.h"
#include "common/number_text.h"
#include "common/palette.h"
#include "common/sky_snapshot.h"
#include "common/surface.h"

namespace kestrava {

// A star drawn by the last redraw, for identifying it under the pointer.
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

// One star file as a chart pass reads it.
struct StarLayer {
  std::filesystem::path File;
  int RecordSize = 0;
  // First record of each whole degree 0..360, and the record where reading stops.
  std::span<const std::int32_t, 361> ZoneStart;
  std::int32_t EndRecord = 1;
  // Pen width of a star of magnitude 0; each magnitude fainter is a pixel less.
  int BaseWidth = 8;
};

// What one star pass did.
struct StarPassResult {
  bool Opened = false;
  std::int64_t RecordsRead = 0;
};

// Far more stars than the widest field of any real catalogue shows: the list
// of plotted stars stops there, so a damaged file cannot exhaust the memory.
inline constexpr size_t kMostPlottedStars = 1 << 20;

// Draws the stars of one file that fall inside the pass, edges included, and
// appends them to `plotted` (up to kMostPlottedStars in all); a record equal
// to the one before it is passed over. Reading starts at the first record of the right
// edge's degree and stops at the first record beyond the left edge or at the
// end record. Stars are light grey unless `colour`, then in their class's
// palette colour. Stars are drawn at the place `catalogue` takes them to; when
// that is of date, the strips read are widened by the step's reach (across 0 h
// and over a pole as needed) and a star is drawn when its drawn place lies in
// the pass, so that each falls in exactly one pass. The file is opened here
// and closed before returning.
StarPassResult PlotStarLayer(const StarLayer& layer, const ChartFrame& pass,
                             const CatalogueFrame& catalogue, bool colour, Surface& surface,
                             std::vector<PlottedStar>& plotted);

// The palette colour of a star's colour code made whole: light grey when
// that is no palette index.
inline int StarColour(double wholeCode) {
  if (!(wholeCode >= 0 && wholeCode < kPaletteSize)) return kLightGrey;
  return static_cast<int>(wholeCode);
}

// Adds one star (its catalogue place) at a whole chart position to the dots
// of a pass and records it: `baseWidth` pixels across at magnitude 0 and a
// pixel less for each magnitude fainter, light grey unless `colour`, then in
// its class's colour.
inline void AddChartStar(const ChartStar& star, double x, double y, int baseWidth, bool colour,
                         std::vector<RoundDot>& dots, std::vector<PlottedStar>& plotted) {
  const double code = MakeWhole(star.ColourCode);
  if (plotted.size() < kMostPlottedStars) {
    plotted.push_back({static_cast<int>(x), static_cast<int>(y), star.Ra, star.Dec,
                       static_cast<float>(star.Magnitude + star.ColourCode / 1000),
                       static_cast<long>(code)});
  }
  dots.push_back({x, y, ChartPenWidth(baseWidth - MakeWhole(star.Magnitude)),
                  colour ? StarColour(code) : kMonochromeStarColour});
}

}  // namespace kestrava
