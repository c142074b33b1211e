/*
 * Draws catalogue marks as circles with names. Both reading functions hand DrawMark to the mark
 * reader as a callback, so marks are drawn during the reading and no list of them is built here.
 */
#include "layers/mark_layer.h"

#include "common/label_layout.h"
#include "common/number_text.h"
#include "common/palette.h"

namespace kestrava {

void DrawMark(const Projector& projector, const Mark& mark, const MarkStyle& style,
              Surface& surface) {
  const Projected point = projector.Forward(J2000Place{mark.Ra, mark.Dec});
  // Only the centre is asked about: a mark whose centre does not show is dropped whole, even if
  // its circle would reach into the view.
  if (!point.Shown) return;
  const double x = MakeWhole(point.Point.X), y = MakeWhole(point.Point.Y);
  surface.SetPenWidth(1);
  surface.DrawCircle(x, y, style.Radius, style.Colour);
  if (style.WritesEmptyNames || !mark.Name.empty()) {
    surface.DrawText(x + kLabelOffset, y + kLabelOffset, mark.Name, kLightBlue);
  }
}

MarkReading DrawMarks(const Projector& projector, std::istream& in, const MarkStyle& style,
                      Surface& surface) {
  return ReadMarks(in, [&](const Mark& mark) { DrawMark(projector, mark, style, surface); });
}

MarkReading DrawMarkFile(const Projector& projector, const std::filesystem::path& file,
                         const MarkStyle& style, Surface& surface) {
  return ReadMarkFile(file, [&](const Mark& mark) { DrawMark(projector, mark, style, surface); });
}

}  // namespace kestrava
