#pragma once

#include <span>
#include <string>

#include "cli/command_context.h"
#include "cli/command_syntax.h"

namespace kestrava {

// kestrava-cli solve FILE: where a FITS, JPEG or PNG picture shows the sky,
// by astrometry.net's solve-field, with a scale from the optics or given and
// a place to search about; the centre (J2000), angle, scale and field, or
// with --json one object. Returns 0 when solved, 1 when not (the reason on
// the error stream), 3 when the time limit passed, or kUsageExitStatus.
int RunSolveCommand(std::span<const std::string> args, const CommandContext& context);

// The options and help of solve.
const CommandSyntax& SolveSyntax();

}  // namespace kestrava
