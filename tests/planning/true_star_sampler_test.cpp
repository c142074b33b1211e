// A star's hour angle and altitude through the day, by the true method's
// sidereal time, against ERFA's own chain (IAU 2006/2000A).
#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>

#include "astro/shipped_ephemeris.h"
#include "planning/true_samplers.h"

namespace kestrava {
namespace {

constexpr double kArcsec = 1.0 / 3600;

// Greenwich apparent sidereal time, UT1 taken as UTC and TT as UTC + 69.184 s.
double ErfaSiderealDeg(double mjd) {
  return eraGst06a(ERFA_DJM0, mjd, ERFA_DJM0, mjd + 69.184 / ERFA_DAYSEC) * ERFA_DR2D;
}

TEST(TrueStarSampler, HourAngleAndAltitudeRunOnTheApparentSiderealTime) {
  // Vega and Canopus from Tokyo and Cape Town, 2026-01-15 21:00 UT; the mean
  // sidereal time is 0.38 s (5.8 arcseconds) off the apparent one that day.
  struct Case {
    double ra, dec, longitude, latitude;
  } cases[] = {{279.2347, 38.7837, 139.7, 35}, {95.9880, -52.6957, 18.4, -33.9}};
  constexpr double kMjd = 61055.875;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ra);
    const BodySampler star =
        TrueStarSampler({c.ra, c.dec}, kMjd, {c.longitude, c.latitude, 0}, ShippedEphemeris());
    double ri = 0, di = 0, eo = 0, azimuth = 0, altitude = 0;
    eraAtci13(c.ra * ERFA_DD2R, c.dec * ERFA_DD2R, 0, 0, 0, 0, ERFA_DJM0,
              kMjd + 69.184 / ERFA_DAYSEC, &ri, &di, &eo);
    const double hourAngle = ErfaSiderealDeg(kMjd) + c.longitude - eraAnp(ri - eo) * ERFA_DR2D;
    eraHd2ae(hourAngle * ERFA_DD2R, di, c.latitude * ERFA_DD2R, &azimuth, &altitude);
    const BodySample now = star(kMjd);
    EXPECT_NEAR(std::remainder(now.HourAngleDeg - hourAngle, 360), 0, 0.02 * kArcsec);
    EXPECT_NEAR(now.AltitudeDeg, altitude * ERFA_DR2D, 0.02 * kArcsec);
    // Half a day on, the hour angle has run as ERFA's sidereal time has.
    const double later = kMjd + 0.5;
    EXPECT_NEAR(std::remainder(star(later).HourAngleDeg - now.HourAngleDeg -
                                   (ErfaSiderealDeg(later) - ErfaSiderealDeg(kMjd)),
                               360),
                0, 0.1 * kArcsec);
  }
}

}  // namespace
}  // namespace kestrava
