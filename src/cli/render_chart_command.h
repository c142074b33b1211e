#pragma once

#include <span>
#include <string>

#include "cli/command_context.h"
#include "cli/command_syntax.h"

namespace kestrava {

// kestrava-cli render chart: the chart window's equatorial chart as a
// picture (PNG, JPEG, PDF or SVG by the name of -o), 467 x 367 pixels at --scale 1 (its 7000 x 5500 twip surface on a
// 96-dpi screen). The Sun, the Moon and the planets stand where the main
// view puts them for the instant and place; the star, nebula and mark files
// and KESTRAV.INI (camera frame, mark file) are read from the working
// directory or --dir. Returns 0, 1 when the settings file cannot be read or
// the picture cannot be written, or kUsageExitStatus for arguments that
// cannot be used.
int RunRenderChartCommand(std::span<const std::string> args, const CommandContext& context);

// The options and help of render chart.
const CommandSyntax& RenderChartSyntax();

}  // namespace kestrava
