#pragma once

#include <memory>
#include <string_view>

#include "astro/clock_zone.h"

namespace kestrava {

// The clock zone that --zone or kestrava.conf names, as the windows make it:
// empty for the computer's own zone, a fixed offset ("UTC+09:00") or an IANA
// id ("Europe/Berlin"). Nothing for an id the time-zone data does not know.
// A build without Qt knows fixed offsets only and takes the computer's own
// zone for the classic clock, 9 hours ahead of UT.
std::unique_ptr<ClockZone> MakeCommandZone(std::string_view setting);

}  // namespace kestrava
