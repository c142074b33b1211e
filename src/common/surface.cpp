/*
 * Gives surfaces a default for dot batches, built from their single-point calls.
 */
#include "common/surface.h"

namespace kestrava {

void Surface::DrawDots(std::span<const RoundDot> dots) {
  for (const RoundDot& dot : dots) {
    SetPenWidth(dot.Width);
    DrawPoint(dot.X, dot.Y, dot.Colour);
  }
}

}  // namespace kestrava
