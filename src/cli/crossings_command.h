#pragma once

#include <span>
#include <string>

#include "cli/command_context.h"
#include "cli/command_syntax.h"

namespace kestrava {

// kestrava-cli crossings --ra --dec --from DATE TIME --to DATE TIME: the kept
// satellites that cross a camera frame at that place during the span, with
// when and where each enters and leaves it and whether it is sunlit; --json
// for an object. Returns 0, 1 when no satellite is kept, or kUsageExitStatus.
int RunCrossingsCommand(std::span<const std::string> args, const CommandContext& context);

const CommandSyntax& CrossingsSyntax();

}  // namespace kestrava
