#pragma once

#include <span>
#include <string>

#include "cli/command_context.h"

namespace kestrava {

// kestrava-cli satellites import FILE: reads a two-line (TLE or 3LE) element
// file and keeps its good sets as a group named after the file in the data
// folder; each line left out is reported with its number. Returns 0, 1 when
// nothing could be saved, or kUsageExitStatus.
int RunSatellitesImportCommand(std::span<const std::string> args, const CommandContext& context);

// kestrava-cli satellites list: every kept element set by group, with its
// epoch and its age at the instant asked for, and a warning for a set older
// than two weeks; --json for an array.
int RunSatellitesListCommand(std::span<const std::string> args, const CommandContext& context);

// kestrava-cli passes NAME --days N: the passes of the satellites a name or
// catalogue number finds over the observer's place that can be seen (sunlit,
// the Sun below -6 degrees), or every pass with --all; --json for an object.
int RunPassesCommand(std::span<const std::string> args, const CommandContext& context);

}  // namespace kestrava
