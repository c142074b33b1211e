#include "devices/target_sky.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>

#include "classical_apparent.h"
#include "devices/erfa_route.h"

namespace kestrava {
namespace {

// ERFA's seen altitude, degrees: a place of date and its hour angle to
// altitude by eraHd2ae; above 10 degrees ERFA's refraction constants for
// 1010 hPa and 10 C are added (below -5 degrees the program's refraction is
// zero, and between the two the models part).
double ErfaSeenAltitudeDeg(const OfDatePosition& ofDate, double hourAngleRad, double latitudeDeg) {
  double azimuth = 0;
  double altitude = 0;
  eraHd2ae(hourAngleRad, ofDate.DecDeg * ERFA_DD2R, latitudeDeg * ERFA_DD2R, &azimuth, &altitude);
  if (altitude > 10 * ERFA_DD2R) {
    double a = 0;
    double b = 0;
    eraRefco(1010, 10, 0, 0.55, &a, &b);
    const double tanZenith = std::tan(ERFA_DPI / 2 - altitude);
    altitude += a * tanZenith + b * tanZenith * tanZenith * tanZenith;
  }
  return altitude * ERFA_DR2D;
}

TEST(TargetSky, AltitudeNowAndAtCulminationAgreeWithErfa) {
  struct Case {
    const char* Name;
    J2000Place Target;
    double LatitudeDeg;
    double LongitudeDeg;
  } cases[] = {
      // J2000 places (Hipparcos) from four sites on both hemispheres and
      // both sides of Greenwich, at the tests' instant.
      {"Vega from Birmingham", J2000Place::FromHours(18.615649, 38.783692), 52.5, -1.9},
      {"Sirius from Birmingham, set", J2000Place::FromHours(6.752481, -16.716116), 52.5, -1.9},
      {"Canopus from Sydney", J2000Place::FromHours(6.399195, -52.695661), -33.87, 151.21},
      {"Betelgeuse from Tokyo", J2000Place::FromHours(5.919529, 7.407064), 35.68, 139.69},
      {"near the south pole from 35 N, never rising", J2000Place::FromHours(12, -89), 35, 139.7},
  };
  LinkSettings link;
  link.Now = [] { return testing::kTestInstant; };
  link.Frames = testing::ErfaFrameConversion();
  const double greenwichRad = testing::erfa_route::GreenwichSiderealRad(testing::kTestInstant);
  for (const Case& c : cases) {
    link.Place.Latitude = c.LatitudeDeg;
    link.Place.Longitude = c.LongitudeDeg;
    const TargetSky sky = SkyOfTarget(c.Target, link);
    const OfDatePosition ofDate = link.Frames.J2000ToOfDate(c.Target, testing::kTestInstant);
    const double hourAngle =
        greenwichRad + c.LongitudeDeg * ERFA_DD2R - ofDate.RaHours * 15 * ERFA_DD2R;
    // The two refractions part by up to 7 arcseconds, near 20 degrees.
    EXPECT_NEAR(sky.AltitudeDeg, ErfaSeenAltitudeDeg(ofDate, hourAngle, c.LatitudeDeg), 0.003)
        << c.Name;
    EXPECT_NEAR(sky.HighestAltitudeDeg, ErfaSeenAltitudeDeg(ofDate, 0, c.LatitudeDeg), 0.003)
        << c.Name;
  }
}

}  // namespace
}  // namespace kestrava
