/*
 * Projects marks onto the horizon view and draws the visible ones, a file's marks one by one as
 * the reader hands them over.
 */
#include "horizon/mark_plot.h"

#include "common/label_layout.h"
#include "common/palette.h"

namespace kestrava {

namespace {

constexpr double kMarkRadius = 5;

}  // namespace

void PlotMark(const SkyFrame& sky, const Mark& mark, int colour, Surface& surface) {
  const std::optional<ViewPoint> point = VisibleCataloguePoint(sky, mark.Ra, mark.Dec);
  if (!point) return;
  surface.SetPenWidth(1);
  // Circle and name both start from the whole point, so their spacing never varies by rounding.
  const ViewPoint p = WholePoint(*point);
  surface.DrawCircle(p.x, p.y, kMarkRadius, colour);
  surface.DrawText(p.x + kLabelOffset, p.y + kLabelOffset, mark.Name, kLightBlue);
}

MarkReading PlotMarkFile(std::istream& in, int colour, const SkyFrame& sky, Surface& surface) {
  return ReadMarks(in, [&](const Mark& mark) { PlotMark(sky, mark, colour, surface); });
}

}  // namespace kestrava
