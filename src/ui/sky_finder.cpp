/*
 * Hands out the searchable names and the ephemeris for a moment, leaving the reading to names_ and
 * the shared ephemeris file.
 */
#include "ui/sky_finder.h"

#include <utility>

namespace kestrava {

// names_ is built from the member because the parameter has been moved from, so workDir_ must stay
// declared before it.
SkyFinder::SkyFinder(std::filesystem::path workDir, EphemerisFile& ephemeris, MessageSink& messages)
    : workDir_(std::move(workDir)), messages_(messages), names_(workDir_), ephemeris_(ephemeris) {}

std::shared_ptr<const SearchableSky> SkyFinder::Names() {
  return names_.Current(messages_);
}

const Ephemeris* SkyFinder::TrueEphemeris(const LookMoment& moment) {
  return ephemeris_.At(workDir_, {moment.MjdUt, moment.ZoneOffsetDays}, messages_);
}

}  // namespace kestrava
