/*
 * Places the snapshot's bodies on one pass of the chart and draws those whose centre falls on it.
 * The Moon becomes a phase figure and the others round dots, each followed by its label. The
 * surface keeps its pen width between calls, so each step sets the width it needs.
 */
#include "chart/chart_bodies.h"

#include <string>

#include "chart/chart_colours.h"
#include "chart/chart_pen.h"
#include "common/body_slots.h"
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

std::string BodyLabel(int slot, double moonAge) {
  return slot == kMoon ? MoonLabel(moonAge) : std::string(BodyName(slot));
}

}  // namespace

int SunDotWidth(double fieldHeight) {
  if (fieldHeight >= kNarrowField) return 10;
  // A 5 degree field gives 5500 / 5 / 32, about 34 pixels. ChartPenWidth holds the result within
  // 1..200.
  return ChartPenWidth(MakeWhole(kSizeExtent / fieldHeight / 32));
}

int MoonDiscRadius(double fieldHeight) {
  if (fieldHeight >= kNarrowField) return 70;
  // A 5 degree field gives 5500 / 5 / 4.5, about 244 units.
  return static_cast<int>(MakeWhole(kSizeExtent / fieldHeight / 4.5));
}

void PlotChartBody(int slot, double x, double y, double fieldHeight, double moonAge,
                   Surface& surface) {
  if (slot == kMoon) {
    surface.SetPenWidth(1);
    DrawMoonPhaseFigure(x, y, MoonDiscRadius(fieldHeight), moonAge, kBodyColour, surface);
  } else {
    surface.SetPenWidth(slot == kSun ? SunDotWidth(fieldHeight) : kPlanetDot);
    surface.DrawPoint(x, y, kBodyColour);
  }
  surface.SetPenWidth(1);
  surface.DrawText(x + kLabelOffset, y + kLabelOffset, BodyLabel(slot, moonAge), kLabelColour);
}

void PlotChartBodies(const ChartFrame& pass, const SkySnapshot& sky, Surface& surface) {
  // The last slot is kBodyCount itself, so Bodies must have an element at that index.
  for (int slot = kFirstBody; slot <= kBodyCount; ++slot) {
    const double x = ChartX(pass, sky.Bodies[slot].Ra);
    const double y = ChartY(pass, sky.Bodies[slot].Dec);
    if (OnChart(x, y)) PlotChartBody(slot, x, y, pass.FieldHeight, sky.MoonAge, surface);
  }
}

}  // namespace kestrava
