#pragma once

#include "astro/ephemeris.h"
#include "devices/frame_conversion.h"

namespace kestrava {

// J2000 <-> apparent place of date by the true method's frame of the instant
// (astro/apparent_frame.h) and its star step, and that frame's sidereal time:
// the same numbers the views draw the stars with. Geocentric; UT1 taken as
// UTC and TT = UT1 + delta T. The ephemeris gives the Earth's motion and must
// outlive the conversion.
FrameConversion TrueFrameConversion(const Ephemeris& ephemeris);

}  // namespace kestrava
