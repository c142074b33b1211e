#pragma once

#include <string>
#include <vector>

#include "common/surface.h"

namespace kestrava {

// One drawing operation as a recording surface keeps it.
struct DrawOp {
  enum class Kind { kFillAll, kFillBox, kBox, kLine, kCircle, kEllipse, kPoint, kText };
  Kind kind = Kind::kFillAll;
  double x1 = 0, y1 = 0, x2 = 0,
         y2 = 0;  // points; a circle's radius is x2, an ellipse's semi-axes x2 and y2
  int colour = 0;
  int penWidth = 1;
  bool filled = false;  // circles and ellipses: filled with fillColour
  int fillColour = 0;
  std::string text;
  friend bool operator==(const DrawOp&, const DrawOp&) = default;
};

// A surface that records every operation instead of drawing it, so tests can
// check what a redraw painted, where, in which colour and width.
class RecordingSurface : public Surface {
 public:
  // Texts take the extent `measure` gives them, or the default one.
  explicit RecordingSurface(SurfaceSize size, const Surface* measure = nullptr)
      : size_(size), measure_(measure) {}

  SurfaceSize Size() const override { return size_; }
  void SetPenWidth(int pixels) override { penWidth_ = pixels; }
  void SetFillStyle(FillStyle style) override { fillStyle_ = style; }
  void SetFillColour(int colour) override { fillColour_ = colour; }
  void FillAll(int colour) override;
  void FillBox(double x1, double y1, double x2, double y2, int colour) override;
  void DrawBox(double x1, double y1, double x2, double y2, int colour) override;
  void DrawLine(double x1, double y1, double x2, double y2, int colour) override;
  void DrawCircle(double cx, double cy, double radius, int colour) override;
  void DrawEllipse(double cx, double cy, double rx, double ry, int colour) override;
  void DrawPoint(double x, double y, int colour) override;
  void DrawText(double x, double y, std::string_view text, int colour) override;
  SurfaceSize TextExtent(std::string_view text) const override {
    return measure_ ? measure_->TextExtent(text) : Surface::TextExtent(text);
  }

  const std::vector<DrawOp>& Ops() const { return ops_; }
  // The operations of one kind, in drawing order.
  std::vector<DrawOp> OpsOf(DrawOp::Kind kind) const;
  // The text operations whose text equals `text`.
  std::vector<DrawOp> TextsEqual(std::string_view text) const;
  void Clear() { ops_.clear(); }
  // The settings the next operation would be recorded with.
  int PenWidth() const { return penWidth_; }
  FillStyle Fill() const { return fillStyle_; }
  int FillColour() const { return fillColour_; }

 private:
  DrawOp Make(DrawOp::Kind kind, double x1, double y1, double x2, double y2, int colour) const;

  SurfaceSize size_;
  const Surface* measure_;
  int penWidth_ = 1;
  FillStyle fillStyle_ = FillStyle::kTransparent;
  int fillColour_ = 0;
  std::vector<DrawOp> ops_;
};

}  // namespace kestrava
