#pragma once

#include <string>
#include <vector>

#include "common/surface.h"

namespace kestrava {

// The block printed under a chart or a sky view on paper or in an export: what
// was drawn, for when and where, and how to read it.
struct TitleBlock {
  std::string title;  // the object or centre, e.g. "M 31" or "Chart 05h35m -05°24'"
  std::vector<std::string>
      lines;  // field, the instant on the clock and in UTC, the place, the frame
  // Length of the scale bar in degrees and in units of the map it belongs to;
  // no bar when either is 0.
  double scaleDegrees = 0;
  double scaleMapUnits = 0;
  double mapUnitsPerBlockUnit = 1;  // how the map's units compare with the block's
  bool northEastArrows = false;     // north up and east left, as both views show it
  // The magnitudes of the legend and the dot width, in pixels, each is drawn with.
  struct LegendEntry {
    double magnitude = 0;
    int dotWidth = 1;
  };
  std::vector<LegendEntry> legend;
};

// The height of the block for its content, in block units.
double TitleBlockHeight(const TitleBlock& block);

// Draws the block into the box (x, y) .. (x + width, y + height) of the
// surface, in block units: the title and lines on the left, the arrows, the
// scale bar and the legend on the right. `ink` is the palette colour of text
// and lines, `stars` that of the legend's dots.
void DrawTitleBlock(const TitleBlock& block, double x, double y, double width, int ink, int stars,
                    Surface& surface);

}  // namespace kestrava
