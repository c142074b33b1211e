/*
 * Lays out the block in two bands: the title and text lines on top, then a row filled from the
 * right edge leftwards with the legend, the scale bar and the arrows. DrawTitleBlock carries the
 * running right edge from one part to the next, so a part left out gives up its room. TextHeight
 * serves both the drawing and TitleBlockHeight, which keeps the reported height in step with the
 * row's start.
 */
#include "common/title_block.h"

#include <algorithm>
#include <charconv>

namespace kestrava {

namespace {

constexpr double kLineHeight = 18;
constexpr double kMargin = 10;
constexpr double kArrowLength = 40;
constexpr double kLegendStep = 34;

// The shortest text that reads back as the number, in every locale.
std::string Number(double value) {
  // The shortest form of a double takes at most 24 characters, so it fits; to_chars writes no
  // terminating zero, hence the string is bounded by the end pointer.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string(text, end);
}

void DrawArrows(double x, double y, int ink, Surface& surface) {
  // North up, east to the left, from one corner.
  const double cx = x + kArrowLength;
  // The extra line height leaves room for the N, whose top then lies at y.
  const double cy = y + kArrowLength + kLineHeight;
  surface.DrawLine(cx, cy, cx, cy - kArrowLength, ink);
  surface.DrawLine(cx, cy - kArrowLength, cx - 4, cy - kArrowLength + 8, ink);
  surface.DrawLine(cx, cy - kArrowLength, cx + 4, cy - kArrowLength + 8, ink);
  surface.DrawText(cx - 4, cy - kArrowLength - kLineHeight, "N", ink);
  surface.DrawLine(cx, cy, cx - kArrowLength, cy, ink);
  surface.DrawLine(cx - kArrowLength, cy, cx - kArrowLength + 8, cy - 4, ink);
  surface.DrawLine(cx - kArrowLength, cy, cx - kArrowLength + 8, cy + 4, ink);
  surface.DrawText(cx - kArrowLength - 14, cy - kLineHeight / 2, "E", ink);
}

// The text comes first, the arrows, scale bar and legend in a row under it,
// so that no length of place name or instant can run into them.
double TextHeight(const TitleBlock& block) {
  return kMargin + kLineHeight * (1 + block.lines.size());
}

}  // namespace

double TitleBlockHeight(const TitleBlock& block) {
  // With three lines the text takes 10 + 18 * 4 = 82 and the row 20 + 40 + 18 = 78, 160 in all.
  return TextHeight(block) + kMargin * 2 + kArrowLength + kLineHeight;
}

void DrawTitleBlock(const TitleBlock& block, double x, double y, double width, int ink, int stars,
                    Surface& surface) {
  surface.SetPenWidth(1);
  double line = y + kMargin;
  surface.DrawText(x + kMargin, line, block.title, ink);
  for (const std::string& text : block.lines) {
    line += kLineHeight;
    surface.DrawText(x + kMargin, line, text, ink);
  }

  y += TextHeight(block);
  double right = x + width - kMargin;
  if (!block.legend.empty()) {
    const double legendLeft = right - kLegendStep * block.legend.size();
    double at = legendLeft;
    const double dotsY = y + kMargin + kLineHeight;
    for (const TitleBlock::LegendEntry& entry : block.legend) {
      surface.SetPenWidth(std::max(1, entry.dotWidth));
      surface.DrawPoint(at + kLegendStep / 2, dotsY, stars);
      // Back to a thin pen, which the scale bar and arrows below also rely on.
      surface.SetPenWidth(1);
      surface.DrawText(at + kLegendStep / 2 - 6, dotsY + kLineHeight / 2, Number(entry.magnitude),
                       ink);
      at += kLegendStep;
    }
    surface.DrawText(legendLeft, y + kMargin + kLineHeight * 2.5, "magnitude", ink);
    right = legendLeft - kMargin * 2;
  }
  if (block.scaleDegrees > 0 && block.scaleMapUnits > 0) {
    // Map units become block units: 200 map units at 2 per block unit give a bar 100 long.
    const double length = block.scaleMapUnits / block.mapUnitsPerBlockUnit;
    const double barY = y + kMargin + kLineHeight;
    surface.DrawLine(right - length, barY, right, barY, ink);
    surface.DrawLine(right - length, barY - 4, right - length, barY + 4, ink);
    surface.DrawLine(right, barY - 4, right, barY + 4, ink);
    surface.DrawText(right - length, barY + 6, Number(block.scaleDegrees) + "°", ink);
    right -= length + kMargin * 2;
  }
  if (block.northEastArrows) DrawArrows(right - kArrowLength - kMargin, y, ink, surface);
}

}  // namespace kestrava
