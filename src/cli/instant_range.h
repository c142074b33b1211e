#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "astro/clock_zone.h"
#include "cli/command_line.h"
#include "common/observation.h"

namespace kestrava {

// "--from DATE TIME" and "--to DATE TIME" are written as two words each; they
// are joined into one value ("--from=DATE TIME") for the option reader.
std::vector<std::string> WithJoinedInstants(std::span<const std::string> args);

// The instants of --from and --to, read on the zone's clock as --date and
// --time are (a skipped reading moves on by the gap, a repeated one is its
// first pass), and every --step ("30s", "10m", "2h", "1d") of elapsed time
// between them, the end included when a step lands on it; each instant keeps
// the zone's offset at that instant, so a table across a change of summer
// time shows the clock's jump. Nothing when --from is not given. False with a
// one-line message in error when they cannot be read, the end is before the
// start, or there would be more than 100,000 instants.
bool ReadInstantRange(const ParsedOptions& options, const ClockZone& zone,
                      std::optional<std::vector<Instant>>& instants, std::string& error);

// The instants of --from and --to, both required, read as ReadInstantRange
// reads them. False with a one-line message in error when either is missing
// or cannot be read, or the end is before the start.
bool ReadInstantSpan(const ParsedOptions& options, const ClockZone& zone, Instant& from,
                     Instant& to, std::string& error);

}  // namespace kestrava
