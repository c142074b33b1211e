/*
 * Records a drawing as a list of operations and replays it later. RecordLayer runs the callback on
 * a recording surface and saves its operations and closing settings; PlayLayer issues the same
 * operations on a real surface, then applies those settings so that later drawing continues from
 * the same state.
 */
#include "common/kept_layer.h"

namespace kestrava {

KeptLayer RecordLayer(const Surface& target, const std::function<void(Surface&)>& draw) {
  RecordingSurface recording(target.Size(), &target);
  draw(recording);
  // Read after draw has run, so these are the settings it ended with.
  return {recording.Ops(), recording.PenWidth(), recording.Fill(), recording.FillColour()};
}

void PlayLayer(const KeptLayer& layer, Surface& surface) {
  for (const DrawOp& op : layer.Ops) {
    // Each operation carries its own pen width and fill colour, so both are set before it is
    // drawn.
    surface.SetPenWidth(op.penWidth);
    surface.SetFillColour(op.fillColour);
    switch (op.kind) {
      case DrawOp::Kind::kFillAll:
        surface.FillAll(op.colour);
        break;
      case DrawOp::Kind::kFillBox:
        surface.FillBox(op.x1, op.y1, op.x2, op.y2, op.colour);
        break;
      case DrawOp::Kind::kBox:
        surface.DrawBox(op.x1, op.y1, op.x2, op.y2, op.colour);
        break;
      case DrawOp::Kind::kLine:
        surface.DrawLine(op.x1, op.y1, op.x2, op.y2, op.colour);
        break;
      case DrawOp::Kind::kCircle:
        surface.SetFillStyle(op.filled ? FillStyle::kSolid : FillStyle::kTransparent);
        // For a circle x2 holds the radius, not a second corner; an ellipse keeps its two radii in
        // x2 and y2.
        surface.DrawCircle(op.x1, op.y1, op.x2, op.colour);
        break;
      case DrawOp::Kind::kEllipse:
        surface.SetFillStyle(op.filled ? FillStyle::kSolid : FillStyle::kTransparent);
        surface.DrawEllipse(op.x1, op.y1, op.x2, op.y2, op.colour);
        break;
      case DrawOp::Kind::kPoint:
        surface.DrawPoint(op.x1, op.y1, op.colour);
        break;
      case DrawOp::Kind::kText:
        surface.DrawText(op.x1, op.y1, op.text, op.colour);
        break;
    }
  }
  // The last operation's settings may differ from the final ones, since draw can change them after
  // its last shape.
  surface.SetPenWidth(layer.PenWidth);
  surface.SetFillStyle(layer.Fill);
  surface.SetFillColour(layer.FillColour);
}

void Surface::DrawLayer(const KeptLayer& layer) {
  PlayLayer(layer, *this);
}

}  // namespace kestrava
