/*
 * Appends one DrawOp to a list for each drawing call instead of painting anything. The pen and
 * fill setters record nothing themselves; they change the state that is copied into later
 * operations, so a setting must be made before the call it is meant for. OpsOf and TextsEqual then
 * search the list in drawing order and return copies, which stay valid after Clear.
 */
#include "common/recording_surface.h"

namespace kestrava {

// Stamps the current pen width and fill colour on every kind of operation, but leaves filled and
// text at their defaults for the callers to set.
DrawOp RecordingSurface::Make(DrawOp::Kind kind, double x1, double y1, double x2, double y2,
                              int colour) const {
  DrawOp op;
  op.kind = kind;
  op.x1 = x1;
  op.y1 = y1;
  op.x2 = x2;
  op.y2 = y2;
  op.colour = colour;
  op.penWidth = penWidth_;
  op.fillColour = fillColour_;
  return op;
}

void RecordingSurface::FillAll(int colour) {
  ops_.push_back(Make(DrawOp::Kind::kFillAll, 0, 0, size_.width, size_.height, colour));
}

void RecordingSurface::FillBox(double x1, double y1, double x2, double y2, int colour) {
  ops_.push_back(Make(DrawOp::Kind::kFillBox, x1, y1, x2, y2, colour));
}

void RecordingSurface::DrawBox(double x1, double y1, double x2, double y2, int colour) {
  ops_.push_back(Make(DrawOp::Kind::kBox, x1, y1, x2, y2, colour));
}

void RecordingSurface::DrawLine(double x1, double y1, double x2, double y2, int colour) {
  ops_.push_back(Make(DrawOp::Kind::kLine, x1, y1, x2, y2, colour));
}

void RecordingSurface::DrawCircle(double cx, double cy, double radius, int colour) {
  DrawOp op = Make(DrawOp::Kind::kCircle, cx, cy, radius, 0, colour);
  // Only a solid style counts as filled; fillColour is recorded either way.
  op.filled = fillStyle_ == FillStyle::kSolid;
  ops_.push_back(op);
}

void RecordingSurface::DrawEllipse(double cx, double cy, double rx, double ry, int colour) {
  DrawOp op = Make(DrawOp::Kind::kEllipse, cx, cy, rx, ry, colour);
  op.filled = fillStyle_ == FillStyle::kSolid;
  ops_.push_back(op);
}

void RecordingSurface::DrawPoint(double x, double y, int colour) {
  ops_.push_back(Make(DrawOp::Kind::kPoint, x, y, x, y, colour));
}

void RecordingSurface::DrawText(double x, double y, std::string_view text, int colour) {
  DrawOp op = Make(DrawOp::Kind::kText, x, y, x, y, colour);
  // The operation keeps its own copy, since the caller's characters may be gone when the list is
  // examined.
  op.text = std::string(text);
  ops_.push_back(op);
}

std::vector<DrawOp> RecordingSurface::OpsOf(DrawOp::Kind kind) const {
  std::vector<DrawOp> result;
  for (const DrawOp& op : ops_) {
    if (op.kind == kind) result.push_back(op);
  }
  return result;
}

std::vector<DrawOp> RecordingSurface::TextsEqual(std::string_view text) const {
  std::vector<DrawOp> result;
  for (const DrawOp& op : ops_) {
    // The whole text must match, blanks and case included.
    if (op.kind == DrawOp::Kind::kText && op.text == text) result.push_back(op);
  }
  return result;
}

}  // namespace kestrava
