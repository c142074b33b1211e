#include "common/label_surface.h"

namespace kestrava {

void LabelSurface::DrawText(double x, double y, std::string_view text, int colour) {
  const SurfaceSize extent = target_.TextExtent(text);
  // The object stands an offset up and left of where its label was asked
  // for, or under its middle for a centred one, so that the first place
  // tried is the one asked for.
  const bool centred = places_ == LabelPlaces::kCentred;
  const double anchorX = centred ? x + extent.width / 2 : x - offset_;
  const double anchorY = centred ? y + extent.height / 2 : y - offset_;
  held_.push_back(
      {anchorX, anchorY, extent.width, extent.height, std::string(text), colour, rank_, places_});
}

void LabelSurface::Flush() {
  target_.SetPenWidth(1);
  for (const PlacedLabel& label : PlaceLabels(std::move(held_), offset_, bounds_)) {
    target_.DrawText(label.x, label.y, label.text, label.colour);
  }
  held_.clear();
}

}  // namespace kestrava
