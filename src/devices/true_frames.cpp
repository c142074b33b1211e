#include "devices/true_frames.h"

#include <cmath>

#include "astro/apparent_frame.h"
#include "astro/star_places.h"
#include "common/observation.h"

namespace kestrava {
namespace {

constexpr double kHoursPerRadian = 12 / 3.14159265358979323846;
constexpr double kDegreesPerRadian = 180 / 3.14159265358979323846;

ApparentFrame FrameAt(const Ephemeris& ephemeris, std::chrono::system_clock::time_point instant) {
  return MakeApparentFrame(UtInstantOf(instant).Mjd, ephemeris);
}

}  // namespace

FrameConversion TrueFrameConversion(const Ephemeris& ephemeris) {
  const Ephemeris* eph = &ephemeris;
  return {
      [eph](const J2000Position& j2000, std::chrono::system_clock::time_point instant) {
        const ApparentPlace p =
            J2000ToApparent(FrameAt(*eph, instant),
                            {j2000.RaHours / kHoursPerRadian, j2000.DecDeg / kDegreesPerRadian});
        return OfDatePosition{p.RaRad * kHoursPerRadian, p.DecRad * kDegreesPerRadian};
      },
      [eph](const OfDatePosition& ofDate, std::chrono::system_clock::time_point instant) {
        const AstrometricPlace p =
            ApparentToJ2000(FrameAt(*eph, instant),
                            {ofDate.RaHours / kHoursPerRadian, ofDate.DecDeg / kDegreesPerRadian});
        return J2000Position{p.RaRad * kHoursPerRadian, p.DecRad * kDegreesPerRadian};
      },
      [eph](std::chrono::system_clock::time_point instant) {
        return FrameAt(*eph, instant).ApparentSiderealRad;
      },
  };
}

}  // namespace kestrava
