#pragma once

#include <utility>
#include <vector>

#include "common/label_layout.h"
#include "common/surface.h"

namespace kestrava {

// A surface that passes every drawing on to another but holds the labels
// back: a view draws its layers through it, naming the rank of each layer's
// labels, and Flush then draws the labels where none covers another (the
// more important kept, the others moved beside their object or left out).
class LabelSurface : public Surface {
 public:
  // `offset` is how far the views put a label right of and below its object;
  // `bounds` where the labels kept within them may go.
  LabelSurface(Surface& target, double offset, LabelBounds bounds = {})
      : target_(target), offset_(offset), bounds_(std::move(bounds)) {}

  // The rank of the labels drawn from now on, and where they may go.
  void SetRank(LabelRank rank, LabelPlaces places = LabelPlaces::kBeside) {
    rank_ = rank;
    places_ = places;
  }
  // Draws the held labels on the target, at their pen width of 1.
  void Flush();

  SurfaceSize Size() const override { return target_.Size(); }
  void SetPenWidth(int pixels) override { target_.SetPenWidth(pixels); }
  void SetFillStyle(FillStyle style) override { target_.SetFillStyle(style); }
  void SetFillColour(int colour) override { target_.SetFillColour(colour); }
  void FillAll(int colour) override { target_.FillAll(colour); }
  void FillBox(double x1, double y1, double x2, double y2, int colour) override {
    target_.FillBox(x1, y1, x2, y2, colour);
  }
  void DrawBox(double x1, double y1, double x2, double y2, int colour) override {
    target_.DrawBox(x1, y1, x2, y2, colour);
  }
  void DrawLine(double x1, double y1, double x2, double y2, int colour) override {
    target_.DrawLine(x1, y1, x2, y2, colour);
  }
  void DrawCircle(double cx, double cy, double radius, int colour) override {
    target_.DrawCircle(cx, cy, radius, colour);
  }
  void DrawEllipse(double cx, double cy, double rx, double ry, int colour) override {
    target_.DrawEllipse(cx, cy, rx, ry, colour);
  }
  void DrawPoint(double x, double y, int colour) override { target_.DrawPoint(x, y, colour); }
  void DrawDots(std::span<const RoundDot> dots) override { target_.DrawDots(dots); }
  void DrawText(double x, double y, std::string_view text, int colour) override;
  SurfaceSize TextExtent(std::string_view text) const override { return target_.TextExtent(text); }

 private:
  Surface& target_;
  double offset_;
  LabelBounds bounds_;
  LabelRank rank_ = LabelRank::kMark;
  LabelPlaces places_ = LabelPlaces::kBeside;
  std::vector<LabelRequest> held_;
};

}  // namespace kestrava
