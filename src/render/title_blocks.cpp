#include "render/title_blocks.h"

#include "chart/chart_pen.h"
#include "chart/chart_title.h"
#include "chart/chart_view.h"
#include "common/instant_text.h"
#include "common/number_writer.h"

namespace kestrava {

namespace {

std::string Tenths(double value) {
  return FixedText(value, 1);
}

std::vector<std::string> WhenAndWhere(const SkySnapshot& sky) {
  return {ClockInstantText(sky.At) + ", " + UtcInstantText(sky.At), PlaceText(sky.Where)};
}

}  // namespace

TitleBlock SkyTitleBlock(const SkySnapshot& sky) {
  TitleBlock block;
  block.title = "Kestrava \u2013 the sky over " + PlaceText(sky.Where);
  block.lines = WhenAndWhere(sky);
  block.lines.push_back("Zenith in the middle, south at the bottom, east on the left");
  return block;
}

TitleBlock ChartTitleBlock(const ChartView& chart, const SharedValues& shared) {
  const double width = chart.FieldHeight * kChartWidth / kChartHeight;
  TitleBlock block;
  // The window's title without the program's name.
  std::string title = ChartWindowTitle(CentreRaDegrees(chart.Centre), chart.Centre.CentreDec, width,
                                       chart.FieldHeight);
  const std::string prefix = "Kestrava \u2013 ";
  if (title.rfind(prefix, 0) == 0) title.erase(0, prefix.size());
  block.title = title;
  block.lines.push_back("Field " + Tenths(width) + " \u00d7 " + Tenths(chart.FieldHeight) +
                        "\u00b0");
  for (std::string& line : WhenAndWhere(shared.HandOver.Sky)) block.lines.push_back(line);
  if (chart.ShowCameraFrame) {
    block.lines.push_back("Camera frame " + Tenths(shared.Settings.CcdFrameWidth) + " \u00d7 " +
                          Tenths(shared.Settings.CcdFrameHeight) + "\u00b0");
  }
  block.northEastArrows = true;
  // A bar of one degree, or of a tenth of the field on a wide chart.
  block.scaleDegrees = chart.FieldHeight > 20 ? 10 : chart.FieldHeight > 4 ? 1 : 0.5;
  block.scaleMapUnits = block.scaleDegrees / chart.FieldHeight * kChartHeight;
  for (double magnitude : {0.0, 2.0, 4.0, 6.0, 8.0, 10.0}) {
    if (magnitude > 6 && chart.FieldHeight >= kFaintField) break;
    block.legend.push_back({magnitude, StarDotWidth(chart.FieldHeight, magnitude)});
  }
  return block;
}

}  // namespace kestrava
