#pragma once

#include <span>
#include <string>

#include "cli/command_context.h"
#include "cli/command_syntax.h"

namespace kestrava {

// kestrava-cli plot altitude NAME... -o FILE.png: the altitude of each named
// object against the clock from sunset to sunrise after the date asked, the
// twilights shaded, the Moon's altitude and the horizon, as a picture in the
// format of the name's extension. Returns
// 0, 1 when a name is not found or a file cannot be read or written, or
// kUsageExitStatus.
int RunPlotAltitudeCommand(std::span<const std::string> args, const CommandContext& context);

// The options and help of plot altitude.
const CommandSyntax& PlotAltitudeSyntax();

}  // namespace kestrava
