#pragma once

#include <string>
#include <string_view>

#include "common/observation.h"

namespace kestrava {

// The instant on the clock it was read from, to the minute, with the clock's
// offset: "2026-01-15 22:00 (UTC+9)", "2026-03-01 05:30 (UTC-3:30)"; or with
// the zone as the windows name it beside the boxes, when one is given:
// "2026-01-15 22:00 CET (UTC+1)".
std::string ClockInstantText(const Instant& at, std::string_view zone = {});
// The instant's date on the clock it was read from: "2026-01-15".
std::string ClockDateText(const Instant& at);
// The instant in Universal Time, to the minute: "2026-01-15 13:00 UTC".
std::string UtcInstantText(const Instant& at);
// A place as observers write it: "13.40° E, 52.52° N".
std::string PlaceText(const Observer& where);
// The same after the place's name when it has one: "Berlin, 13.40° E, 52.52° N".
std::string NamedPlaceText(const Observer& where);

}  // namespace kestrava
