#pragma once

#include <vector>

#include "astro/sky_vector.h"
#include "common/observation.h"
#include "satellites/sgp4_orbit.h"

namespace kestrava {

// A camera's frame on the sky: a rectangle on the plane touching the sky at
// its centre, as the sensor records it.
struct SkyFrame {
  Vector3 CentreOfDate{};  // unit vector, true equator and equinox of date
  double WidthDeg = 0;
  double HeightDeg = 0;
  double PositionAngleDeg = 0;  // the frame's top side, degrees east of north
};

// The centre of a frame typed as a J2000 place, turned to the true equator and
// equinox of the instant (IAU 2000B precession-nutation; the 20" of aberration
// are left out, far below SGP4's kilometre in a low orbit).
Vector3 OfDateOfJ2000(double raDeg, double decDeg, double utcMjd);
// A centre typed as a J2000 place, or as a place of date when ofDate.
Vector3 TypedCentreOfDate(double raDeg, double decDeg, bool ofDate, double utcMjd);

// Where a satellite is in a frame at one instant: degrees from the centre
// along the frame's width (towards its right side as seen, west at position
// angle 0) and its height (towards its top side), and whether it is sunlit.
struct FramePoint {
  double UtcMjd = 0;
  double RightDeg = 0;
  double UpDeg = 0;
  double AltitudeDeg = 0;
  bool Sunlit = false;
};

// One passage through the frame above the horizon. A satellite already in the
// frame at the span's start enters then; one still in it at the end leaves then.
struct FrameCrossing {
  FramePoint Entry;
  FramePoint Exit;
};

// The crossings of the frame between fromMjd and toMjd (UTC) for the
// observer, entry and exit to a millisecond. The satellite is sampled with a
// step its greatest angular speed cannot cross the frame's gap in, so no
// crossing longer than a tenth of the frame's narrow side is missed; the
// search stops where the propagator fails (decay).
std::vector<FrameCrossing> FindFrameCrossings(const Sgp4Orbit& orbit, const TwoLineElements& set,
                                              const Observer& observer, const SkyFrame& frame,
                                              double fromMjd, double toMjd);

}  // namespace kestrava
