#include <cmath>
#include <utility>

#include "catalog/mark_file.h"
#include "catalog/star_files.h"
#include "catalog/text_input.h"
#include "chart/chart_bodies.h"
#include "chart/chart_colours.h"
#include "chart/chart_marks.h"
#include "chart/chart_mount.h"
#include "chart/chart_pen.h"
#include "chart/chart_view.h"
#include "common/label_surface.h"
#include "common/number_text.h"

namespace kestrava {

namespace {

// " 50.9 x 40deg": the field's width, cut to 0.1 degree, and its height.
std::string FieldSizeText(double fieldHeight) {
  const double width = std::floor(fieldHeight * 700 / 55) / 10;
  return GeneralNumberText(width) + " x" + GeneralNumberText(fieldHeight) + "deg";
}

}  // namespace

void ChartView::RedrawChart(const SkySnapshot& sky, Surface& surface) {
  BusyScope busy(busy_);
  Sky = sky;
  Optics = FrameOpticsOf(state_.Optics);
  FieldSizeLabel = FieldSizeText(FieldHeight);
  // The true chart's readout names a turned frame's position angle.
  if (Projection == ChartProjection::True && ShowCameraFrame && Optics.PositionAngleDeg != 0) {
    FieldSizeLabel += " PA" + GeneralNumberText(Optics.PositionAngleDeg);
  }
  ReadCentreBoxes(CentreRaBox, CentreDecBox, Centre, messages_);
  Frame = MakeChartFrame(CentreRaDegrees(Centre), Centre.CentreDec, FieldHeight);
  TrueChart = MakeGnomonicChart({CentreRaDegrees(Centre), Centre.CentreDec}, FieldHeight);
  if (Projection == ChartProjection::True) {
    KeepPlotted(DrawTrueChart(surface));
  } else {
    RefreshZoneIndex();
    KeepPlotted(DrawChart(surface));
  }
}

ChartView::Plotted ChartView::DrawChart(Surface& surface) const {
  surface.SetFillStyle(FillStyle::kTransparent);
  surface.FillBox(0, 0, kChartWidth, kChartHeight, kChartBackground);
  Plotted plotted = StartPlotted();

  if (ShowCameraFrame) {
    // The camera's field at the chart's scale, centred on the chart.
    const CameraField field = ChartCameraField(Optics);
    const double halfWidth = field.WidthDeg / FieldHeight * kChartHeight / 2;
    const double halfHeight = field.HeightDeg / FieldHeight * kChartHeight / 2;
    surface.SetPenWidth(1);
    surface.DrawBox(kChartCentreX - halfWidth, kChartCentreY - halfHeight,
                    kChartCentreX + halfWidth, kChartCentreY + halfHeight, kCameraFrameColour);
  }
  // The labels of both passes are placed together at the end, so that none
  // covers another: bodies before nebulae before marks.
  LabelSurface layers(surface, kLabelOffset);
  for (const ChartFrame& pass : ChartPasses(Frame)) PlotChartPass(pass, layers, plotted);
  layers.Flush();
  return plotted;
}

void ChartView::PlotChartPass(const ChartFrame& pass, LabelSurface& surface,
                              Plotted& plotted) const {
  PlotStars(pass, surface, plotted);
  surface.SetRank(LabelRank::kBody);
  if (ShowPlanets) PlotChartBodies(pass, Sky, surface);
  surface.SetRank(LabelRank::kNebula);
  if (ShowNebulae) PlotMarkFile(workingDirectory_ / kNebulaFileName, kNebulaColour, pass, surface);
  surface.SetRank(LabelRank::kMark);
  if (ShowMarks) PlotMarkFile(MarkFilePath(), kUserMarkColour, pass, surface);
  if (state_.Mount) PlotChartMount(*state_.Mount, pass, Sky.Catalogue, surface);
  surface.SetPenWidth(1);
}

void ChartView::PlotStars(const ChartFrame& pass, Surface& surface, Plotted& plotted) const {
  surface.SetPenWidth(1);
  const bool narrow = FieldHeight < kFaintField;
  auto plot = [&](const char* name, int recordSize, const std::array<std::int32_t, 361>& zoneStart,
                  std::int32_t endRecord, int baseWidth) {
    const StarLayer layer{workingDirectory_ / name, recordSize, zoneStart, endRecord, baseWidth};
    const StarPassResult result =
        PlotStarLayer(layer, pass, Sky.Catalogue, Colour, surface, plotted.Stars);
    if (!result.Opened) {
      ReportOnce(layer.File.string(), "Cannot open the star file \"" + layer.File.string() +
                                          "\": the chart is drawn without its stars.");
    }
    return result.RecordsRead;
  };
  plotted.RecordsRead.Star2 +=
      plot(kStar2FileName, kStar2RecordSize, Star2ZoneStart, Star2EndRecord,
           narrow ? kNarrowFieldBaseWidth : kWideFieldBaseWidth);
  if (narrow) {
    plotted.RecordsRead.Star3 += plot(kStar3FileName, kStar3RecordSize, Star3ZoneStart,
                                      Star3EndRecord, kNarrowFieldBaseWidth);
  }
}

void ChartView::PlotMarkFile(const std::filesystem::path& file, int colour, const ChartFrame& pass,
                             Surface& surface) const {
  InputFile in;
  MarkReading reading;
  if (OpenForReading(file, in, reading.Unread)) {
    reading = PlotChartMarks(in, pass, Sky.Catalogue, colour, surface);
  }
  ReportMarkReading(file, reading);
}

}  // namespace kestrava
