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

StarPassResult PlotStarLayer(const StarLayer& layer, const ChartFrame& pass,
                             const CatalogueFrame& catalogue, bool colour, Surface& surface,
                             std::vector<PlottedStar>& plotted) {
  StarPassResult result;
  StarFileReader reader(layer.File, layer.RecordSize);
  if (!reader.IsOpen()) return result;
  result.Opened = true;

  const double left = pass.ChartLeftRa;
  const double right = pass.ChartRightRa;
  const auto zone = static_cast<size_t>(std::clamp(std::floor(right), 0.0, 360.0));
  std::int32_t record = layer.ZoneStart[zone];
  reader.Seek(record);
  ChartStar star;
  ChartStar previous{-1, 0, 0, 0};
  for (; record < layer.EndRecord && reader.Next(star); ++record) {
    // Written so that a record holding no number is passed over.
    if (!(star.Ra >= right)) continue;
    if (!(star.Ra <= left)) break;
    if (!(star.Dec <= pass.ChartTopDec && star.Dec >= pass.ChartBottomDec)) continue;
    // A run of equal records (a damaged file of zeros) is one star, drawn once.
    if (star.Ra == previous.Ra && star.Dec == previous.Dec &&
        star.Magnitude == previous.Magnitude && star.ColourCode == previous.ColourCode) {
      continue;
    }
    previous = star;
    const DrawnPlace place = catalogue.Drawn(J2000Place{star.Ra, star.Dec});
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
