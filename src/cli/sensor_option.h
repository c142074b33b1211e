#pragma once

#include <string>

#include "chart/optics.h"

namespace kestrava {

// "17.3x13": --camera's sensor width and height in mm, each 0.01..1000. False
// with a one-line message in error for anything else.
bool ReadSensorOption(const std::string& text, Camera& sensor, std::string& error);

}  // namespace kestrava
