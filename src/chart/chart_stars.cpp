#include "chart/chart_stars.h"

#include <algorithm>
#include <cmath>

#include "catalog/star_files.h"
#include "chart/chart_colours.h"
#include "chart/chart_pen.h"
#include "common/number_text.h"
#include "common/palette.h"

namespace kestrava {

int StarColour(double colourCode) {
  const double whole = MakeWhole(colourCode);
  if (!(whole >= 0 && whole < kPaletteSize)) return kLightGrey;
  return static_cast<int>(whole);
}

void PlotChartStar(const ChartStar& star, double x, double y, int baseWidth, bool colour,
                   Surface& surface, std::vector<PlottedStar>& plotted) {
  if (plotted.size() < kMostPlottedStars) {
    plotted.push_back({static_cast<int>(x), static_cast<int>(y), star.Ra, star.Dec,
                       static_cast<float>(star.Magnitude + star.ColourCode / 1000),
                       static_cast<long>(MakeWhole(star.ColourCode))});
  }
  surface.SetPenWidth(ChartPenWidth(baseWidth - MakeWhole(star.Magnitude)));
  surface.DrawPoint(x, y, colour ? StarColour(star.ColourCode) : kMonochromeStarColour);
}

namespace {

// How far, beyond the shift at the centre, a star's step of date may move it
// elsewhere in the widest field, degrees.
constexpr double kStepSpread = 0.3;

// The part of the catalogue a pass reads: the pass's own bounds for places
// drawn as they stand; for places of date, the bounds moved by the step's
// shift at the centre and widened by its spread over the field.
struct CatalogueWindow {
  double Left, Right, Top, Bottom;
};

CatalogueWindow WindowOf(const ChartFrame& pass, const CatalogueFrame& catalogue) {
  CatalogueWindow w{pass.ChartLeftRa, pass.ChartRightRa, pass.ChartTopDec, pass.ChartBottomDec};
  if (!catalogue.OfDate()) return w;
  const DrawnPlace centre{(w.Left + w.Right) / 2, (w.Top + w.Bottom) / 2};
  const J2000Place back = catalogue.CatalogueOf(centre);
  const double shiftRa = std::remainder(back.Ra - centre.Ra, 360);
  const double shiftDec = back.Dec - centre.Dec;
  const double widest = std::min(89.0, std::max(std::fabs(w.Top), std::fabs(w.Bottom)) + 1);
  const double spreadRa = kStepSpread / std::cos(widest * 3.14159265358979 / 180);
  w.Left = std::min(360.0, w.Left + shiftRa + spreadRa);
  w.Right = std::max(0.0, w.Right + shiftRa - spreadRa);
  w.Top = w.Top + shiftDec + kStepSpread;
  w.Bottom = w.Bottom + shiftDec - kStepSpread;
  return w;
}

}  // namespace

StarPassResult PlotStarLayer(const StarLayer& layer, const ChartFrame& pass,
                             const CatalogueFrame& catalogue, bool colour, Surface& surface,
                             std::vector<PlottedStar>& plotted) {
  StarPassResult result;
  StarFileReader reader(layer.File, layer.RecordSize);
  if (!reader.IsOpen()) return result;
  result.Opened = true;

  const CatalogueWindow window = WindowOf(pass, catalogue);
  const double left = window.Left;
  const double right = window.Right;
  const auto zone = static_cast<size_t>(std::clamp(std::floor(right), 0.0, 360.0));
  std::int32_t record = layer.ZoneStart[zone];
  reader.Seek(record);
  ChartStar star;
  ChartStar previous{-1, 0, 0, 0};
  for (; record < layer.EndRecord && reader.Next(star); ++record) {
    // Written so that a record holding no number is passed over.
    if (!(star.Ra >= right)) continue;
    if (!(star.Ra <= left)) break;
    if (!(star.Dec <= window.Top && star.Dec >= window.Bottom)) continue;
    // A run of equal records (a damaged file of zeros) is one star, drawn once.
    if (star.Ra == previous.Ra && star.Dec == previous.Dec &&
        star.Magnitude == previous.Magnitude && star.ColourCode == previous.ColourCode) {
      continue;
    }
    previous = star;
    const DrawnPlace place = catalogue.Drawn(J2000Place{star.Ra, star.Dec});
    if (catalogue.OfDate() &&
        !(place.Ra >= pass.ChartRightRa && place.Ra <= pass.ChartLeftRa &&
          place.Dec <= pass.ChartTopDec && place.Dec >= pass.ChartBottomDec)) {
      continue;
    }
    ChartStar drawn = star;
    drawn.Ra = place.Ra;
    drawn.Dec = place.Dec;
    PlotChartStar(drawn, ChartX(pass, place.Ra), ChartY(pass, place.Dec), layer.BaseWidth, colour,
                  surface, plotted);
  }
  result.RecordsRead = reader.RecordsRead();
  return result;
}

}  // namespace kestrava
