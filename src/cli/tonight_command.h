#pragma once

#include <span>
#include <string>

#include "cli/command_context.h"
#include "cli/command_syntax.h"

namespace kestrava {

// kestrava-cli tonight: what stands above an altitude during tonight's
// darkness (astronomical dusk to dawn after the date asked, the 24 hours from
// noon in a polar night, or --from/--to on the clock) at the place, filtered
// by type and magnitude, sorted by transit or altitude, with the best time to
// look; --json for an object. Returns 0, 1 when a file cannot be read or the
// night has no darkness, or kUsageExitStatus.
int RunTonightCommand(std::span<const std::string> args, const CommandContext& context);

// The options and help of tonight.
const CommandSyntax& TonightSyntax();

}  // namespace kestrava
