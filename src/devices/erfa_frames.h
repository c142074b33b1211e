#pragma once

#include "devices/frame_conversion.h"

namespace kestrava {

// J2000 <-> apparent place of date through ERFA: ICRS to CIRS (light
// deflection, annual aberration, precession-nutation IAU 2006/2000A), then the
// equation of origins to the true equinox of date. Geocentric; UTC taken to TT
// with ERFA's leap-second table. Round trip better than 1 milliarcsecond.
FrameConversion ErfaFrameConversion();

}  // namespace kestrava
