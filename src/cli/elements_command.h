#pragma once

#include <span>
#include <string>

#include "cli/command_context.h"

namespace kestrava {

// kestrava-cli elements import FILE | list | remove NAME [--dir DIR]: the
// comet and asteroid orbits kept in the user's folder.
int RunElementsCommand(std::span<const std::string> args, const CommandContext& context);

}  // namespace kestrava
