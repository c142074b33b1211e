#include "chart/chart_bodies.h"

#include <cmath>
#include <string>

#include "astro/constants.h"
#include "chart/chart_colours.h"
#include "chart/chart_pen.h"
#include "common/body_slots.h"
#include "common/number_text.h"

namespace kestrava {

namespace {

// Below a field of 10 degrees the Sun and the Moon are drawn to the chart's
// own scale, taken from its height.
constexpr double kNarrowField = 10;
constexpr double kSizeExtent = kChartHeight;
// Days from new Moon to new Moon as the phase figure counts them.
constexpr double kPhaseCycleDays = 29.4;
constexpr int kPlanetDot = 5;
constexpr double kLabelOffset = 5;

// The lit part of the Moon, one row at a time: from the limb on one side to
// the terminator ellipse, lit from the west (right) while waxing.
void DrawMoonDisc(double x, double y, int radius, double moonAge, Surface& surface) {
  const double phase = 2 * Pi * moonAge / kPhaseCycleDays;
  const double c = std::cos(phase);
  for (int k = -radius; k <= radius; ++k) {
    double h = std::sqrt(static_cast<double>(radius) * radius - static_cast<double>(k) * k);
    if (phase > Pi) h = -h;
    surface.DrawLine(x + MakeWhole(h * c), y + k, x + MakeWhole(h), y + k, kBodyColour);
  }
}

std::string BodyLabel(int slot, double moonAge) {
  std::string label(BodyName(slot));
  if (slot == kMoon) label += " " + std::to_string(static_cast<long>(MakeWhole(moonAge)));
  return label;
}

}  // namespace

int SunDotWidth(double fieldHeight) {
  if (fieldHeight >= kNarrowField) return 10;
  return ChartPenWidth(MakeWhole(kSizeExtent / fieldHeight / 32));
}

int MoonDiscRadius(double fieldHeight) {
  if (fieldHeight >= kNarrowField) return 70;
  return static_cast<int>(MakeWhole(kSizeExtent / fieldHeight / 4.5));
}

void PlotChartBodies(const ChartFrame& pass, const SharedValues& shared, Surface& surface) {
  for (int slot = kFirstBody; slot <= kBodyCount; ++slot) {
    const double x = ChartX(pass, shared.BodyRa[slot]);
    const double y = ChartY(pass, shared.BodyDec[slot]);
    if (!OnChart(x, y)) continue;
    if (slot == kMoon) {
      surface.SetPenWidth(1);
      DrawMoonDisc(x, y, MoonDiscRadius(pass.FieldHeight), shared.MoonAge, surface);
    } else {
      surface.SetPenWidth(slot == kSun ? SunDotWidth(pass.FieldHeight) : kPlanetDot);
      surface.DrawPoint(x, y, kBodyColour);
    }
    surface.SetPenWidth(1);
    surface.DrawText(x + kLabelOffset, y + kLabelOffset, BodyLabel(slot, shared.MoonAge),
                     kLabelColour);
  }
}

}  // namespace kestrava
