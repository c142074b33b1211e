#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "common/messages.h"
#include "devices/sky_positions.h"

namespace kestrava {

// The J2000 place of the object best matching `typed` among the name files
// of `dir` (as kestrava-cli find looks it up), to point a telescope at.
// Nothing, with a message, when nothing matches or the object has no fixed
// place (the Sun, the Moon and the planets move: give --ra and --dec). A name
// file that cannot be read is reported and the others are still searched.
std::optional<J2000Place> NamedTarget(const std::string& typed, const std::filesystem::path& dir,
                                      MessageSink& messages);

}  // namespace kestrava
