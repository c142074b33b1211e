#include "render/title_blocks.h"

#include <cmath>
#include <vector>

#include "chart/chart_pen.h"
#include "chart/chart_title.h"
#include "chart/chart_view.h"
#include "common/instant_text.h"
#include "common/number_writer.h"

namespace kestrava {

namespace {

std::vector<std::string> WhenAndWhere(const SkySnapshot& sky, const ClockZone& clock) {
  const ZoneOffset offset = clock.OffsetAt(UtcSecondsOf(sky.At.Mjd));
  return {ClockInstantText(sky.At, ZoneLabel(offset)), NamedPlaceText(sky.Where)};
}

// The frame and the eyepiece's circle as the chart draws them: the classic
// chart draws the camera's box unturned, the true one what its optics show.
void AddFrameLines(const ChartView& chart, std::vector<std::string>& lines) {
  const FrameOptics& optics = chart.Optics;
  const bool isTrue = chart.Projection == ChartProjection::True;
  if (!isTrue || optics.ShowCamera) {
    const CameraField field = ChartCameraField(optics);
    std::string line = "Camera frame " + FixedText(field.WidthDeg, 2) + " \u00d7 " +
                       FixedText(field.HeightDeg, 2) + "\u00b0";
    if (isTrue && optics.PositionAngleDeg != 0) {
      line += ", position angle " + FixedText(optics.PositionAngleDeg, 1) + "\u00b0";
    }
    lines.push_back(line);
  }
  if (!isTrue || !optics.ShowEyepiece) return;
  if (const std::optional<double> field = ChartEyepieceField(optics)) {
    lines.push_back("Eyepiece field " + FixedText(*field, 2) + "\u00b0");
  }
}

// The faintest magnitude the last redraw drew: STAR4.BIN's follows the field,
// the classic files stop near 10, and at 6 on the wide fields that read one.
double FaintestDrawn(const ChartView& chart) {
  if (chart.LastRedrawRecordsRead.Deep > 0) return FaintestTrueChartStar(chart.FieldHeight);
  return chart.FieldHeight >= kFaintField ? 6 : 10;
}

}  // namespace

TitleBlock SkyTitleBlock(const SkySnapshot& sky, const ClockZone& clock) {
  TitleBlock block;
  block.title = "Kestrava \u2013 the sky over " +
                (sky.Where.Name.empty() ? PlaceText(sky.Where) : sky.Where.Name);
  block.lines = WhenAndWhere(sky, clock);
  block.lines.push_back("Zenith in the middle, south at the bottom, east on the left");
  return block;
}

TitleBlock ChartTitleBlock(const ChartView& chart, const ClockZone& clock) {
  const double width = chart.FieldWidthDeg();
  TitleBlock block;
  // The window's title without the program's name.
  std::string title = ChartWindowTitle(chart.Given.Ra, chart.Given.Dec, width, chart.FieldHeight);
  const std::string prefix = "Kestrava \u2013 ";
  if (title.rfind(prefix, 0) == 0) title.erase(0, prefix.size());
  block.title = title;
  block.lines.push_back("Field " + FixedText(width, 1) + " \u00d7 " +
                        FixedText(chart.FieldHeight, 1) + "\u00b0");
  block.lines.push_back(std::string("Centre ") + (chart.Given.OfDate ? "of date " : "J2000 ") +
                        ExactRaBoxText(chart.Given.Ra) + " " + ExactDecBoxText(chart.Given.Dec));
  for (std::string& line : WhenAndWhere(chart.Sky, clock)) block.lines.push_back(line);
  if (chart.ShowCameraFrame) AddFrameLines(chart, block.lines);
  block.northEastArrows = true;
  // A bar of one degree, or of a tenth of the field on a wide chart.
  block.scaleDegrees = chart.FieldHeight > 20 ? 10 : chart.FieldHeight > 4 ? 1 : 0.5;
  // The true chart's scale is the one at its centre.
  block.scaleMapUnits = chart.Projection == ChartProjection::True
                            ? block.scaleDegrees * chart.TrueChart.Scale
                            : block.scaleDegrees / chart.FieldHeight * kChartHeight;
  // Every second magnitude, and the faintest drawn when it lies half a magnitude beyond.
  const double faintest = FaintestDrawn(chart);
  std::vector<double> magnitudes;
  for (double magnitude = 0; magnitude <= faintest; magnitude += 2) magnitudes.push_back(magnitude);
  if (faintest - magnitudes.back() >= 0.5) magnitudes.push_back(std::round(faintest * 10) / 10);
  for (double magnitude : magnitudes) {
    block.legend.push_back(
        {magnitude, StarDotWidth(chart.FieldHeight, magnitude, chart.LegibleStars)});
  }
  return block;
}

}  // namespace kestrava
