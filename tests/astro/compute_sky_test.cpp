#include "astro/compute_sky.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <variant>

#include "astro/body_numbers.h"
#include "astro/sky_places.h"
#include "astro/true_bodies.h"
#include "common/named_body.h"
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
  const auto planet = [&sky](std::string_view name) {
    return std::get<Equinox1950Place>(NamedBody(sky, name).Classic);
  };
  EXPECT_NEAR(planet("Sun").Ra, 280.121, 5e-4);
  EXPECT_NEAR(planet("Sun").Dec, -23.113, 5e-4);
  EXPECT_NEAR(planet("Jupiter").Ra, 23.336, 5e-4);
  EXPECT_NEAR(planet("Pluto").Dec, -11.566, 5e-4);
  const SolarSystemObject& moon = NamedBody(sky, "Moon");
  EXPECT_NEAR(std::get<OfDatePlace>(moon.Classic).Ra, 218.1066, 5e-5);
  EXPECT_NEAR(std::get<OfDatePlace>(moon.Classic).Dec, -9.4795, 5e-5);
  EXPECT_NEAR(moon.AgeDays, 23.9511, 5e-5);
  // The classic views draw every body where its theory puts it.
  ASSERT_EQ(sky.Bodies.size(), 10u);
  for (const SolarSystemObject& body : sky.Bodies) {
    EXPECT_FALSE(body.True) << body.Name;
    std::visit(
        [&body](const auto& place) {
          if constexpr (requires { place.Ra; }) {
            EXPECT_EQ(body.Drawn.Ra, place.Ra) << body.Name;
            EXPECT_EQ(body.Drawn.Dec, place.Dec) << body.Name;
          } else {
            ADD_FAILURE() << body.Name << " has no classic place";
          }
        },
        body.Classic);
  }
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
  for (int number = kFirstBodyNumber; number <= kLastBodyNumber; ++number) {
    const TrueBody& b = bodies.Bodies[number];
    const std::string_view name = kNumberedBodies[number].Name;
    const TrueBodyPlaces& p = *NamedBody(sky, name).True;
    EXPECT_NEAR(p.Apparent.Ra, b.Apparent.RaRad * ERFA_DR2D, 1e-12) << name;
    EXPECT_NEAR(p.Topocentric.Dec, b.Topocentric.DecRad * ERFA_DR2D, 1e-12) << name;
  }
}

// A catalogue star's azimuth and airless altitude, as the true sky turns it
// to the horizon, against ERFA's observed place (eraAtco13, no air, UT1 =
// UTC, no polar motion): the Earth's turn carries the observer east at up to
// 0.46 km/s, which shifts every place by up to 0.32" (the diurnal aberration).
TEST(ComputeSkySnapshot, CatalogueStarsStandAtErfasObservedPlaces) {
  const struct {
    double ra, dec, mjd;
    Observer where;
  } cases[] = {
      {101.287155, -16.716116, 61394.9, {13.40, 52.52, 34}},    // Sirius from Berlin
      {279.234735, 38.783689, 61394.6, {-78.5, 0.0, 2800}},     // Vega from Quito's latitude
      {88.792939, 7.407064, 58119.5, {151.21, -33.87, 0}},      // Betelgeuse from Sydney
      {37.954561, 89.264109, 51544.5, {-155.47, 19.82, 4200}},  // Polaris from Mauna Kea
      {213.915300, 19.182410, 18000.3, {0, 10, 0}},             // Arcturus in 1908
      {83.822083, -5.391111, 73000.1, {120, -5, 0}},            // the Trapezium in 2058
  };
  double worstArcsec = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ra);
    const SkySnapshot sky =
        ComputeSkySnapshot(SkyMethod::True, {c.mjd, 0}, c.where, &ShippedEphemeris());
    Vector3 v = DirectionOf(J2000Place{c.ra, c.dec});
    sky.Catalogue.Step(v);
    const HorizonPlace ours = HorizonPlaceOf(sky.EquatorToHorizon, v, sky.DiurnalAberration);
    double aob = 0, zob = 0, hob = 0, dob = 0, rob = 0, eo = 0;
    eraAtco13(c.ra * ERFA_DD2R, c.dec * ERFA_DD2R, 0, 0, 0, 0, ERFA_DJM0, c.mjd, 0,
              c.where.Longitude * ERFA_DD2R, c.where.Latitude * ERFA_DD2R, c.where.ElevationMetres,
              0, 0, 0, 0, 0, 0.55, &aob, &zob, &hob, &dob, &rob, &eo);
    const double offArcsec = eraSeps(ours.AzimuthDeg * ERFA_DD2R, ours.AltitudeDeg * ERFA_DD2R, aob,
                                     ERFA_DPI / 2 - zob) /
                             ERFA_DAS2R;
    worstArcsec = std::max(worstArcsec, offArcsec);
    EXPECT_LT(offArcsec, 0.03);
    // Without the shift the same star is off by the part of 0.32" cos(latitude)
    // across its line of sight.
    const HorizonPlace geocentric = HorizonPlaceOf(sky.EquatorToHorizon, v);
    const double shiftArcsec =
        eraSeps(ours.AzimuthDeg * ERFA_DD2R, ours.AltitudeDeg * ERFA_DD2R,
                geocentric.AzimuthDeg * ERFA_DD2R, geocentric.AltitudeDeg * ERFA_DD2R) /
        ERFA_DAS2R;
    EXPECT_LT(shiftArcsec, 0.33);
  }
  std::printf("worst %.4f arcseconds from ERFA's observed places\n", worstArcsec);
}

}  // namespace
}  // namespace kestrava
