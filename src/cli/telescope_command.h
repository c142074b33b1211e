#pragma once

#include <span>
#include <string>

#include "cli/command_context.h"
#include "cli/command_syntax.h"

namespace kestrava {

// Exit status when the mount did not finish in the time allowed.
inline constexpr int kTimeoutExitStatus = 3;

// kestrava-cli telescope status|goto|sync|abort|park|unpark: drives the mount
// of an INDI server and prints its position (J2000 and of date) and state
// when it has done, as a table or, with --json, one JSON object. Returns 0,
// 1 when the server, the mount or the request fails, kTimeoutExitStatus, or
// kUsageExitStatus for arguments that cannot be used.
int RunTelescopeCommand(std::span<const std::string> args, const CommandContext& context);

// The options and help of telescope.
const CommandSyntax& TelescopeSyntax();

}  // namespace kestrava
