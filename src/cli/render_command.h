#pragma once

#include <span>
#include <string>

#include "cli/command_context.h"
#include "cli/command_syntax.h"

namespace kestrava {

// kestrava-cli render sky: the main window's horizon view as a picture (PNG,
// JPEG, PDF or SVG by the name of -o), 455 x 367 pixels at --scale 1 (the window's surface on a 96-dpi screen),
// sharper and larger by the scale factor. Like the program it reads
// KESTRAV.INI, the catalogues, NEBULA.MRK and the mark file from the working
// directory or --dir; the date and time default to context.Now on the clock of
// --zone (or kestrava.conf's zone, or the computer's). Presses given with --click turn the view as
// the mouse would. Returns 0, 1 when the settings file cannot be read or the picture cannot be
// written, or kUsageExitStatus for arguments that cannot be used.
int RunRenderSkyCommand(std::span<const std::string> args, const CommandContext& context);

// The options and help of render sky.
const CommandSyntax& RenderSkySyntax();

}  // namespace kestrava
