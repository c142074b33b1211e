#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "common/observation.h"

namespace kestrava {

// "--from DATE TIME" and "--to DATE TIME" are written as two words each; they
// are joined into one value ("--from=DATE TIME") for the option reader.
std::vector<std::string> WithJoinedInstants(std::span<const std::string> args);

// The instants of --from, --to (both on the clock 9 hours ahead of UT, the
// end included when a step lands on it) and --step ("30s", "10m", "2h",
// "1d"); nothing when --from is not given. False with a one-line message in
// error when they cannot be read, the end is before the start, or there
// would be more than 100,000 instants.
bool ReadInstantRange(const ParsedOptions& options, std::optional<std::vector<Instant>>& instants,
                      std::string& error);

}  // namespace kestrava
