#pragma once

#include "common/palette.h"

namespace kestrava {

// Palette colours of the chart's layers.
inline constexpr int kChartBackground = kBlack;
inline constexpr int kCameraFrameColour = kYellow;
inline constexpr int kNebulaColour = kYellow;
inline constexpr int kUserMarkColour = kLightMagenta;
inline constexpr int kLabelColour = kLightBlue;
inline constexpr int kSatelliteTrackColour = kLightGreen;

}  // namespace kestrava
