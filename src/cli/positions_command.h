#pragma once

#include <span>
#include <string>

#include "cli/command_context.h"
#include "cli/command_syntax.h"

namespace kestrava {

// kestrava-cli positions: the Sun, Moon and planets for one instant and place,
// or for each step from --from to --to, as an aligned table or, with --json,
// one JSON object a line. --date, --time, --from and --to are read on the
// clock of --zone (or kestrava.conf's zone, or the computer's); without --date
// or --time that part comes from context.Now on that clock;
// without --longitude or --latitude it comes from KESTRAV.INI in the working
// directory or --dir. Returns 0, 1 when the settings file cannot be read, or
// kUsageExitStatus for arguments that cannot be used.
int RunPositionsCommand(std::span<const std::string> args, const CommandContext& context);

// The options and help of positions.
const CommandSyntax& PositionsSyntax();

}  // namespace kestrava
