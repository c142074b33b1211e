#pragma once

#include <filesystem>
#include <istream>

#include "catalog/mark_file.h"
#include "common/surface.h"
#include "layers/projector.h"

namespace kestrava {

// How a view draws the marks of a mark file.
struct MarkStyle {
  double Radius = 40;  // the circle's, in surface units
  int Colour = 0;
  // The horizon view writes every mark's name, an empty one too, as its
  // redraw always has; the chart writes only the names there are.
  bool WritesEmptyNames = false;
};

// The mark layer: each mark that shows, at the place its catalogue place is
// drawn, as a circle about its whole point with the pen width 1 (filled when
// the surface fills circles) and its name in light blue 5 units right of and
// below it.
void DrawMark(const Projector& projector, const Mark& mark, const MarkStyle& style,
              Surface& surface);

// Reads the mark lines of an open mark file from where it stands up to its
// end and draws every mark in file order; lines that are no marks are
// skipped. Returns what the reading found, for its message.
MarkReading DrawMarks(const Projector& projector, std::istream& in, const MarkStyle& style,
                      Surface& surface);

// The same for a mark file opened by its name, by the rules of every mark
// file (ReadMarkFile): a file that cannot be read draws nothing.
MarkReading DrawMarkFile(const Projector& projector, const std::filesystem::path& file,
                         const MarkStyle& style, Surface& surface);

}  // namespace kestrava
