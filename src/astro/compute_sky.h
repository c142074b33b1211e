#pragma once

#include <chrono>

#include "astro/horizontal.h"
#include "astro/time_base.h"
#include "common/sky_snapshot.h"

namespace kestrava {

// The instant the local clock fields of t stand for (the zone of
// kZoneOffsetDays).
Instant InstantOfLocalClock(const TimeBase& t);

// The instant a reading of a clock fromUtc ahead of UT stands for: the clock
// fields of t are that reading.
Instant InstantOfClockReading(const TimeBase& t, std::chrono::seconds fromUtc);

// The sky of `at` seen by `where`, by `method`.
SkySnapshot ComputeSkySnapshot(SkyMethod method, const Instant& at, const Observer& where);

// Azimuth and altitude of a drawn place for the snapshot's instant and observer.
HorizontalPosition HorizontalOf(const SkySnapshot& sky, DrawnPlace place);

}  // namespace kestrava
