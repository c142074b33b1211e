/*
 * Builds the frame conversion from an ephemeris: each of its three functions makes the apparent
 * frame anew for the instant it is given, so calls share no state but the ephemeris.
 */
#include "devices/true_frames.h"

#include <cmath>

#include "astro/apparent_frame.h"
#include "astro/star_places.h"
#include "common/angles.h"
#include "common/observation.h"

namespace kestrava {
namespace {

ApparentFrame FrameAt(const Ephemeris& ephemeris, std::chrono::system_clock::time_point instant) {
  return MakeApparentFrame(UtInstantOf(instant).Mjd, ephemeris);
}

}  // namespace

FrameConversion TrueFrameConversion(const Ephemeris& ephemeris) {
  // Only the pointer is captured, so the ephemeris must outlive the returned record and every copy
  // of it.
  const Ephemeris* eph = &ephemeris;
  return {
      [eph](const J2000Place& j2000, std::chrono::system_clock::time_point instant) {
        const ApparentPlace p = J2000ToApparent(FrameAt(*eph, instant), j2000);
        // Radians go through degrees to hours: pi becomes 180, then 12.
        return OfDatePosition{DegreesToHours(RadiansToDegrees(p.RaRad)),
                              RadiansToDegrees(p.DecRad)};
      },
      [eph](const OfDatePosition& ofDate, std::chrono::system_clock::time_point instant) {
        return ApparentToJ2000(
            FrameAt(*eph, instant),
            {DegreesToRadians(HoursToDegrees(ofDate.RaHours)), DegreesToRadians(ofDate.DecDeg)});
      },
      [eph](std::chrono::system_clock::time_point instant) {
        return FrameAt(*eph, instant).ApparentSiderealRad;
      },
  };
}

}  // namespace kestrava
