#include "astro/compute_sky.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include "astro/true_bodies.h"
#include "local_clock.h"
#include "shipped_ephemeris.h"

namespace kestrava {
namespace {

// The published example instant 2000-01-01 12:00 on the clock 9 hours ahead.
SkySnapshot NewYear2000(double longitude, double latitude) {
  return ComputeSkySnapshot(SkyMethod::Classic, InstantOfLocalClock(LocalClock(2000, 1, 1, 12)),
                            Observer{longitude, latitude});
}

TEST(ComputeSkySnapshot, ClassicGivesThePublishedSkyOfOneInstant) {
  const SkySnapshot sky = NewYear2000(135, 35);
  EXPECT_NEAR(sky.At.Mjd, 51544.125, 1e-9);
  EXPECT_EQ(sky.At.ZoneOffsetDays, 0.375);
  EXPECT_NEAR(sky.SiderealDeg, 279.3816, 5e-5);
  EXPECT_NEAR(sky.SiderealRad, 4.876129, 5e-7);
  // Planets of the 1950.0 equinox and the Moon of date, to three and four decimals.
  EXPECT_NEAR(sky.Planets[kSun].Ra, 280.121, 5e-4);
  EXPECT_NEAR(sky.Planets[kSun].Dec, -23.113, 5e-4);
  EXPECT_NEAR(sky.Planets[kJupiter].Ra, 23.336, 5e-4);
  EXPECT_NEAR(sky.Planets[kPluto].Dec, -11.566, 5e-4);
  EXPECT_NEAR(sky.Moon.Ra, 218.1066, 5e-5);
  EXPECT_NEAR(sky.Moon.Dec, -9.4795, 5e-5);
  EXPECT_NEAR(sky.MoonAge, 23.9511, 5e-5);
  // The classic views draw every body where its theory puts it.
  for (int slot = kFirstBody; slot <= kLastPlanet; ++slot) {
    EXPECT_EQ(sky.Bodies[slot].Ra, sky.Planets[slot].Ra) << slot;
    EXPECT_EQ(sky.Bodies[slot].Dec, sky.Planets[slot].Dec) << slot;
  }
  EXPECT_EQ(sky.Bodies[kMoon].Ra, sky.Moon.Ra);
  EXPECT_EQ(sky.Bodies[kMoon].Dec, sky.Moon.Dec);
}

TEST(ComputeSkySnapshot, ClassicDrawsCataloguePlacesAsTheyStand) {
  const SkySnapshot sky = NewYear2000(135, 35);
  const J2000Place places[] = {{0, 0}, {359.999, 89.9}, {101.287, -16.716}};
  for (const J2000Place& place : places) {
    const DrawnPlace drawn = sky.Catalogue.Drawn(place);
    EXPECT_EQ(drawn.Ra, place.Ra);
    EXPECT_EQ(drawn.Dec, place.Dec);
  }
}

TEST(ComputeSkySnapshot, HorizontalPlacesAreOfItsObserver) {
  // On the meridian at the observer's latitude a place stands at the zenith;
  // the celestial pole stands as high as the latitude, due north.
  for (const double latitude : {-33.9, 0.0, 35.0, 60.0}) {
    const SkySnapshot sky = NewYear2000(135, latitude);
    EXPECT_NEAR(HorizontalOf(sky, {sky.SiderealDeg, latitude}).Altitude, 90, 1e-4) << latitude;
    const HorizontalPosition pole = HorizontalOf(sky, {0, 90});
    EXPECT_NEAR(pole.Altitude, latitude, 1e-4) << latitude;
  }
  // Half a turn of longitude away, the same instant has the sidereal time half a turn on.
  EXPECT_NEAR(NewYear2000(-45, 35).SiderealDeg, 279.3816 - 180, 5e-5);
}

TEST(ComputeSkySnapshot, TrueDegreesAreTheFramesRadiansTurnedWithTheTruePi) {
  // A pi cut to ten decimals moves a right ascension near 300 degrees by 1e-9.
  const Observer tokyo{139.7, 35.7, 40};
  const Instant at{61055.875, 0};
  const SkySnapshot sky = ComputeSkySnapshot(SkyMethod::True, at, tokyo, &ShippedEphemeris());
  const ApparentFrame frame = MakeApparentFrame(at.Mjd, ShippedEphemeris());
  const TrueBodies bodies = ComputeTrueBodies(frame, tokyo, ShippedEphemeris());
  EXPECT_NEAR(sky.SiderealDeg,
              eraAnp(frame.ApparentSiderealRad + tokyo.Longitude * ERFA_DD2R) * ERFA_DR2D, 1e-12);
  EXPECT_NEAR(sky.LatitudeRad, tokyo.Latitude * ERFA_DD2R, 1e-15);
  for (int slot = kFirstBody; slot <= kBodyCount; ++slot) {
    const TrueBody& b = bodies.Bodies[slot];
    EXPECT_NEAR(sky.True[slot].Apparent.Ra, b.Apparent.RaRad * ERFA_DR2D, 1e-12) << slot;
    EXPECT_NEAR(sky.True[slot].Topocentric.Dec, b.Topocentric.DecRad * ERFA_DR2D, 1e-12) << slot;
  }
}

}  // namespace
}  // namespace kestrava
