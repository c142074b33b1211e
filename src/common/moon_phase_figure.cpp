#include "common/moon_phase_figure.h"

#include <cmath>

#include "common/angles.h"
#include "common/number_text.h"

namespace kestrava {

namespace {

// Pixels: a row's lit part narrower than this is not drawn.
constexpr double kLeastLitWidth = 0.5;
// Keeps the quarters, where the cosine of the phase is zero up to rounding,
// on the crescent side.
constexpr double kHalfLitMargin = 1e-9;

}  // namespace

void DrawMoonPhaseFigure(double cx, double cy, int radius, double moonAge, int colour,
                         Surface& surface) {
  const double phase = 2 * kClassicPi * moonAge / kMoonAgeCycle;
  const double c = std::cos(phase);
  // The terminator meets the limb at the top and bottom rows in every phase;
  // those single points count as lit only while more than half is lit.
  const bool gibbous = c < -kHalfLitMargin;
  for (int j = -radius; j <= radius; ++j) {
    double w = std::sqrt(static_cast<double>(radius) * radius - static_cast<double>(j) * j);
    // A row lit less than half a pixel wide shows nothing, so a new Moon has
    // no one-pixel arc on its limb.
    if (w * (1 - c) < kLeastLitWidth && !gibbous) continue;
    // After full Moon the limb side of the lit part swaps to the left.
    if (phase > kClassicPi) w = -w;
    surface.DrawLine(cx + MakeWhole(w * c), cy + j, cx + MakeWhole(w), cy + j, colour);
  }
}

std::string MoonLabel(double moonAge) {
  return "Moon " + std::to_string(static_cast<long long>(MakeWhole(moonAge)));
}

}  // namespace kestrava
