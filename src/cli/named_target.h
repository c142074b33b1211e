#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "astro/ephemeris.h"
#include "common/messages.h"
#include "common/observation.h"
#include "devices/sky_positions.h"

namespace kestrava {

// The place, in the J2000 frame, of the object best matching `typed` among
// the name files of `dir` (as kestrava-cli find looks it up), to point a
// telescope at: a star's moved by its space motion to the instant (its
// proper motion, and its parallax by the Earth's place from the ephemeris).
// Nothing, with a message, when nothing matches or the object has no fixed
// place (the Sun, the Moon and the planets move: give --ra and --dec). A name
// file that cannot be read is reported and the others are still searched.
std::optional<J2000Place> NamedTarget(const std::string& typed, const std::filesystem::path& dir,
                                      const Instant& at, const Ephemeris& ephemeris,
                                      MessageSink& messages);

}  // namespace kestrava
