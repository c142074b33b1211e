#pragma once

#include <chrono>

#include "astro/ephemeris.h"
#include "astro/horizontal.h"
#include "astro/time_base.h"
#include "common/imported_orbit.h"
#include "common/sky_snapshot.h"

namespace kestrava {

// The instant the local clock fields of t stand for (the zone of
// kZoneOffsetDays).
Instant InstantOfLocalClock(const TimeBase& t);

// The instant a reading of a clock fromUtc ahead of UT stands for: the clock
// fields of t are that reading.
Instant InstantOfClockReading(const TimeBase& t, std::chrono::seconds fromUtc);

// The sky of `at` seen by `where`, by `method`. The true method takes its
// bodies from `ephemeris`, which must cover the instant (1900-2100); without
// one the snapshot is the classic one and says so in its Method. The true
// method adds the orbits the user imported, null for none.
SkySnapshot ComputeSkySnapshot(SkyMethod method, const Instant& at, const Observer& where,
                               const Ephemeris* ephemeris = nullptr,
                               const ImportedBodies* imported = nullptr);

// Azimuth and altitude of a drawn place for the snapshot's instant and
// observer; for the true method the altitude is refracted.
HorizontalPosition HorizontalOf(const SkySnapshot& sky, DrawnPlace place);

// The same for a catalogue place (J2000, degrees): HorizontalOf its drawn
// place, which the true method reaches without the angles of date between,
// seen moving with the Earth's turn (the diurnal aberration; a drawn body's
// place has it already).
HorizontalPosition CatalogueHorizontalOf(const SkySnapshot& sky, J2000Place place);

}  // namespace kestrava
