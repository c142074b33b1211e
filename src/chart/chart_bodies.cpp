/*
 * Draws the Sun, the Moon and the planets on a pass of the classic chart: PlotChartBodies projects
 * each body's drawn place and hands those on the chart to PlotChartBody, which sizes, draws and
 * labels them.
 */
#include "chart/chart_bodies.h"

#include <string>

#include "chart/chart_colours.h"
#include "chart/chart_pen.h"
#include "common/label_layout.h"
#include "common/moon_phase_figure.h"
#include "common/number_text.h"

namespace kestrava {

namespace {

// Below a field of 10 degrees the Sun and the Moon are drawn to the chart's
// own scale, taken from its height.
constexpr double kNarrowField = 10;
constexpr double kSizeExtent = kChartHeight;
constexpr int kPlanetDot = 5;

std::string BodyLabel(const SolarSystemObject& body) {
  return body.Kind == BodyKind::Moon ? MoonLabel(body.AgeDays) : std::string(body.Name);
}

}  // namespace

int SunDotWidth(double fieldHeight) {
  if (fieldHeight >= kNarrowField) return 10;
  // 5500 / fieldHeight is drawing units per degree, so the dot stands for 1/32 degree: a 5 degree
  // field gives 34 units, which ChartPenWidth takes to a pen width.
  return ChartPenWidth(MakeWhole(kSizeExtent / fieldHeight / 32));
}

int MoonDiscRadius(double fieldHeight) {
  if (fieldHeight >= kNarrowField) return 70;
  // A 5 degree field gives 5500 / 5 / 4.5, made whole as 244 units.
  return static_cast<int>(MakeWhole(kSizeExtent / fieldHeight / 4.5));
}

void PlotChartBody(const SolarSystemObject& body, double x, double y, double fieldHeight,
                   Surface& surface) {
  if (body.Kind == BodyKind::Moon) {
    surface.SetPenWidth(1);
    DrawMoonPhaseFigure(x, y, MoonDiscRadius(fieldHeight), body.AgeDays, kBodyColour, surface);
  } else {
    surface.SetPenWidth(body.Kind == BodyKind::Sun ? SunDotWidth(fieldHeight) : kPlanetDot);
    surface.DrawPoint(x, y, kBodyColour);
  }
  // The dot's wide pen is put back to 1 before the label and for whatever is drawn next.
  surface.SetPenWidth(1);
  surface.DrawText(x + kLabelOffset, y + kLabelOffset, BodyLabel(body), kLabelColour);
}

void PlotChartBodies(const ChartFrame& pass, const SkySnapshot& sky, Surface& surface) {
  for (const SolarSystemObject& body : sky.Bodies) {
    const double x = ChartX(pass, body.Drawn.Ra);
    const double y = ChartY(pass, body.Drawn.Dec);
    if (OnChart(x, y)) PlotChartBody(body, x, y, pass.FieldHeight, surface);
  }
}

}  // namespace kestrava
