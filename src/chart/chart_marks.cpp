#include "chart/chart_marks.h"

#include "catalog/mark_file.h"
#include "chart/chart_colours.h"
#include "common/label_layout.h"

namespace kestrava {

namespace {

// A mark's circle keeps its size in drawing units at every field: a third of a
// degree in radius at the widest.
constexpr double kMarkRadius = 40;

}  // namespace

void PlotChartMark(const Mark& mark, double x, double y, int colour, Surface& surface) {
  surface.SetPenWidth(1);
  surface.DrawCircle(x, y, kMarkRadius, colour);
  if (!mark.Name.empty())
    surface.DrawText(x + kLabelOffset, y + kLabelOffset, mark.Name, kLabelColour);
}

MarkReading PlotChartMarks(std::istream& in, const ChartFrame& pass,
                           const CatalogueFrame& catalogue, int colour, Surface& surface) {
  return ReadMarks(in, [&](const Mark& mark) {
    const DrawnPlace place = catalogue.Drawn(J2000Place{mark.Ra, mark.Dec});
    const double x = ChartX(pass, place.Ra);
    const double y = ChartY(pass, place.Dec);
    if (OnChart(x, y)) PlotChartMark(mark, x, y, colour, surface);
  });
}

}  // namespace kestrava
