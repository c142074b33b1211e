#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "common/label_layout.h"
#include "common/recording_surface.h"

namespace kestrava {

// Fails for every two placed labels that share any area.
inline void ExpectNoTwoOverlap(const std::vector<PlacedLabel>& placed) {
  for (size_t i = 0; i < placed.size(); ++i) {
    for (size_t j = i + 1; j < placed.size(); ++j) {
      EXPECT_FALSE(Overlap(placed[i], placed[j])) << placed[i].text << " / " << placed[j].text;
    }
  }
}

// The texts a recording drew longer than `shortest` characters, as placed
// labels with the extents the recording measures.
inline std::vector<PlacedLabel> LabelsDrawn(const RecordingSurface& surface, size_t shortest = 0) {
  std::vector<PlacedLabel> labels;
  for (const DrawOp& text : surface.OpsOf(DrawOp::Kind::kText)) {
    if (text.text.size() <= shortest) continue;
    const SurfaceSize extent = surface.TextExtent(text.text);
    labels.push_back({text.x1, text.y1, extent.width, extent.height, text.text, text.colour});
  }
  return labels;
}

}  // namespace kestrava
