#pragma once

#include <optional>
#include <string>

#include "cli/command_line.h"
#include "solving/solve_request.h"

namespace kestrava {

// The pixel scale of --scale-low and --scale-high (arcseconds, 0.01..36000),
// nothing when neither is given; false with the message in error when one is
// missing, out of range or the low one above the high one.
bool ReadScaleRange(const ParsedOptions& options, std::optional<ScaleHint>& scale,
                    std::string& error);

}  // namespace kestrava
