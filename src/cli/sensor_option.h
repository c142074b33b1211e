#pragma once

#include <optional>
#include <string>

#include "chart/optics.h"
#include "cli/command_line.h"

namespace kestrava {

// "17.3x13": --camera's sensor width and height in mm, each 0.01..1000. False
// with a one-line message in error for anything else.
bool ReadSensorOption(const std::string& text, Camera& sensor, std::string& error);

// --camera and --focal, which go together: both read into sensor and focalMm,
// or neither given and both left empty. False with a one-line message in
// error otherwise.
bool ReadCameraOptions(const ParsedOptions& options, std::optional<Camera>& sensor,
                       std::optional<double>& focalMm, std::string& error);

}  // namespace kestrava
