#pragma once

#include <span>
#include <string>

#include "cli/command_context.h"
#include "cli/command_syntax.h"

namespace kestrava {

// kestrava-cli find TEXT: the best matches for a name or designation, each
// with its card (name, designations, type, constellation, magnitude, size and
// J2000 place), or with --json an array of them, best first. The name files
// are read from the window's folder or --dir. Returns 0, 1 when nothing
// matches (with close names on the error stream) or a name file cannot be
// read, or kUsageExitStatus for arguments that cannot be used.
int RunFindCommand(std::span<const std::string> args, const CommandContext& context);

// The options and help of find.
const CommandSyntax& FindSyntax();

}  // namespace kestrava
