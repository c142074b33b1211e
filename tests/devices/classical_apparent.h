#pragma once

#include <chrono>

#include "devices/sky_positions.h"

namespace kestrava::testing {

// The instant the tests give as "now": 2026-12-20 11:30 UTC, and the same
// instant in TT (UTC + 37 s of leap seconds + 32.184 s) as a Julian date.
inline const std::chrono::system_clock::time_point kTestInstant =
    std::chrono::sys_days{std::chrono::year{2026} / 12 / 20} + std::chrono::minutes{11 * 60 + 30};
inline constexpr double kTestTtWhole = 2461394.5;
inline constexpr double kTestTtFraction = (11.5 * 3600 + 69.184) / 86400;

// The angle between two places, in arcseconds.
double SeparationArcsec(double ra1Hours, double dec1Deg, double ra2Hours, double dec2Deg);

// The classical route to the apparent place, independent of the one the
// program uses: annual aberration (stellar, from the Earth's barycentric
// velocity) then the precession-nutation matrix IAU 2006/2000A, which give the
// place on the true equator and equinox of date. Light deflection by the Sun
// is left out: under 0.02" away from the Sun. Reads TT as a two-part Julian
// date.
OfDatePosition ClassicalApparent(const J2000Place& j2000, double ttWhole, double ttFraction);

}  // namespace kestrava::testing
