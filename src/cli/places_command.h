#pragma once

#include <span>
#include <string>

#include "cli/command_context.h"
#include "cli/command_syntax.h"

namespace kestrava {

// kestrava-cli places TEXT: the cities of the world city list that best match
// TEXT (any case, accents optional, "NAME, COUNTRY" or "NAME, REGION" to narrow
// it), best first, as an aligned table or, with --json, one JSON array.
// Reads places.txt from the window's folder or --dir. Returns 0, 1 when no
// city matches or the list cannot be read, or kUsageExitStatus for arguments
// that cannot be used.
int RunPlacesCommand(std::span<const std::string> args, const CommandContext& context);

// The options and help of places.
const CommandSyntax& PlacesSyntax();

}  // namespace kestrava
