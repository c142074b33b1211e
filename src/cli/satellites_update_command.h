#pragma once

#include <span>
#include <string>

#include "cli/command_context.h"
#include "cli/command_syntax.h"

namespace kestrava {

// kestrava-cli satellites update [GROUP...]: downloads each group named (by
// default every kept group) from kestrava.conf's satellite_update_url and
// keeps it in place of the old one; a download that fails or does not read
// whole leaves the old group as it was. Returns 0, 1 when any group failed,
// or kUsageExitStatus.
int RunSatellitesUpdateCommand(std::span<const std::string> args, const CommandContext& context);

const CommandSyntax& SatellitesUpdateSyntax();

}  // namespace kestrava
