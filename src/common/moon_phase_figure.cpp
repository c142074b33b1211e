#include "common/moon_phase_figure.h"

#include <cmath>

#include "common/angles.h"
#include "common/number_text.h"

namespace kestrava {

void DrawMoonPhaseFigure(double cx, double cy, int radius, double moonAge, int colour,
                         Surface& surface) {
  const double phase = 2 * Pi * moonAge / kMoonAgeCycle;
  const double c = std::cos(phase);
  for (int j = -radius; j <= radius; ++j) {
    double w = std::sqrt(static_cast<double>(radius) * radius - static_cast<double>(j) * j);
    // After full Moon the limb side of the lit part swaps to the left.
    if (phase > Pi) w = -w;
    surface.DrawLine(cx + MakeWhole(w * c), cy + j, cx + MakeWhole(w), cy + j, colour);
  }
}

std::string MoonLabel(double moonAge) {
  return "Moon " + std::to_string(static_cast<long long>(MakeWhole(moonAge)));
}

}  // namespace kestrava
