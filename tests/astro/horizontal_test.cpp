#include "astro/horizontal.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>

#include "astro/quadrant_angle.h"
#include "astro/sky_places.h"
#include "common/angles.h"

namespace kestrava {
namespace {

// Distance from the south point, which the azimuth reaches as 360 or just above 0.
double FromSouth(float azimuth) {
  return std::min<double>(azimuth, 360 - azimuth);
}

TEST(EquatorialToHorizontal, PublishedTableAtLatitude35) {
  // Published example values of the horizontal transform: latitude 35,
  // sidereal time 100 degrees. A NAN azimuth means "south", reached from either side.
  struct Case {
    double ra, dec, azimuth, altitude, azimuthTolerance, altitudeTolerance;
  } cases[] = {
      {100, 0, NAN, 55, 1e-4, 1e-9},
      {190, 0, 270, 0, 1e-4, 4e-6},
      {10, 0, 90, 0, 1e-4, 4e-6},
      {100, 90, 180, 35, 1e-4, 1e-6},
      {100, -55, NAN, 0, 1e-4, 4e-6},
      {130, 20, 291.6615, 59.6323, 5e-5, 5e-5},
      {145, 60, 214.9101, 51.8453, 5e-5, 5e-5},
  };
  for (const Case& c : cases) {
    const HorizontalPosition h =
        EquatorialToHorizontal(c.ra, c.dec, 100 * kClassicPi / 180, 35 * kClassicPi / 180);
    if (std::isnan(c.azimuth)) {
      EXPECT_LT(FromSouth(h.Azimuth), c.azimuthTolerance) << c.ra << " " << c.dec;
      EXPECT_GT(h.Azimuth, 0);
      EXPECT_LE(h.Azimuth, 360);
    } else {
      EXPECT_NEAR(h.Azimuth, c.azimuth, c.azimuthTolerance) << c.ra << " " << c.dec;
    }
    EXPECT_NEAR(h.Altitude, c.altitude, c.altitudeTolerance) << c.ra << " " << c.dec;
  }
}

TEST(EquatorialToHorizontal, PublishedSunAndMoonOfNewYear2000) {
  // Published example values: 2000-01-01 12:00 local at longitude 135,
  // latitude 35, to two decimals.
  struct Case {
    double ra, dec, azimuth, altitude;
  } cases[] = {{280.121, -23.113, 359.20, 31.88}, {218.1066, -9.4795, 64.81, 17.09}};
  for (const Case& c : cases) {
    const HorizontalPosition h =
        EquatorialToHorizontal(c.ra, c.dec, 4.876129, 35 * kClassicPi / 180);
    EXPECT_NEAR(h.Azimuth, c.azimuth, 5e-3) << c.ra;
    EXPECT_NEAR(h.Altitude, c.altitude, 5e-3) << c.ra;
  }
}

TEST(EquatorialToHorizontal, EquatorAtLatitudeZeroLiesOnThePrimeVertical) {
  // At latitude 0 every point of the equator is due west or due east; the
  // altitude is then 90 degrees less its hour angle.
  for (double ra = 0; ra < 720; ra += 7.5) {
    const HorizontalPosition h = EquatorialToHorizontal(ra, 0, 1.0, 0);
    ASSERT_TRUE(std::isfinite(h.Azimuth) && std::isfinite(h.Altitude)) << ra;
    const double hourAngle = static_cast<float>(1.0 - ra / 180 * kClassicPi);
    EXPECT_FLOAT_EQ(h.Azimuth, std::sin(hourAngle) > 0 ? 90 : 270) << ra;
    EXPECT_NEAR(h.Altitude, std::asin(std::cos(hourAngle)) * kClassicDegreesPerRadian, 1e-6) << ra;
  }
}

TEST(EquatorialToHorizontal, ZenithIsFinite) {
  // Exactly overhead at latitude 0 (hour angle 0), and as near as the
  // arithmetic gets at latitudes 35 and -60.
  struct Case {
    double ra, dec, sidereal, latitude;
  } cases[] = {{0, 0, 0, 0},
               {90, 0, 90 * kClassicPi / 180, 0},
               {100, 35, 100 * kClassicPi / 180, 35 * kClassicPi / 180},
               {200, -60, 200 * kClassicPi / 180, -60 * kClassicPi / 180}};
  for (const Case& c : cases) {
    const HorizontalPosition h = EquatorialToHorizontal(c.ra, c.dec, c.sidereal, c.latitude);
    ASSERT_TRUE(std::isfinite(h.Azimuth) && std::isfinite(h.Altitude)) << c.ra;
    EXPECT_NEAR(h.Altitude, 90, 1e-3) << c.ra;
    EXPECT_GT(h.Azimuth, 0);
    EXPECT_LE(h.Azimuth, 360);
  }
  EXPECT_DOUBLE_EQ(EquatorialToHorizontal(0, 0, 0, 0).Altitude, 90);
}

TEST(EquatorialToHorizontal, AltitudeHoldsNearThePrimeVertical) {
  // A fine scan of declinations through the zenith at latitude 35: where the
  // single-precision azimuth lies next to 90 or 270 degrees the altitude must
  // still be that of the sine formula, and the zenith never the nadir.
  const double latitude = 35 * kClassicPi / 180;
  int checked = 0;
  for (double hourAngleDeg = -3; hourAngleDeg <= 3; hourAngleDeg += 0.25) {
    for (double dec = 30; dec <= 40; dec += 0.001) {
      const HorizontalPosition h =
          EquatorialToHorizontal(100 - hourAngleDeg, dec, 100 * kClassicPi / 180, latitude);
      const double d = dec * kClassicPi / 180;
      const double hourAngle =
          static_cast<float>(100 * kClassicPi / 180 - (100 - hourAngleDeg) / 180 * kClassicPi);
      const double sine =
          std::sin(d) * std::sin(latitude) + std::cos(d) * std::cos(latitude) * std::cos(hourAngle);
      ASSERT_NEAR(h.Altitude, std::asin(sine) * kClassicDegreesPerRadian, 1e-3)
          << hourAngleDeg << " " << dec;
      ++checked;
    }
  }
  EXPECT_GT(checked, 200000);
}

TEST(HorizonPlaceOf, AgreesWithErfaOverTheSkyAndStaysExactAtTheZenith) {
  // ERFA's eraHd2ae: azimuth from the north through east, altitude without refraction.
  int checked = 0;
  for (double latitude = -90; latitude <= 90; latitude += 22.5) {
    for (double hourAngle = -180; hourAngle < 180; hourAngle += 15) {
      for (double dec = -90; dec <= 90; dec += 7.5) {
        const double sidereal = 100, ra = sidereal - hourAngle;
        const HorizonPlace p =
            HorizonPlaceOf(EquatorToHorizon(sidereal * ERFA_DD2R, latitude * ERFA_DD2R),
                           DirectionOf(ra * ERFA_DD2R, dec * ERFA_DD2R));
        double azimuth = 0, altitude = 0;
        eraHd2ae(hourAngle * ERFA_DD2R, dec * ERFA_DD2R, latitude * ERFA_DD2R, &azimuth, &altitude);
        ASSERT_NEAR(p.AltitudeDeg, altitude * ERFA_DR2D, 1e-9) << latitude << " " << dec;
        ASSERT_GE(p.AzimuthDeg, 0);
        ASSERT_LT(p.AzimuthDeg, 360);
        // At the zenith and the nadir no azimuth is meant.
        if (std::cos(altitude) > 1e-6) {
          ASSERT_NEAR(std::remainder(p.AzimuthDeg - azimuth * ERFA_DR2D, 360), 0, 1e-9)
              << latitude << " " << hourAngle << " " << dec;
        }
        ++checked;
      }
    }
  }
  EXPECT_EQ(checked, 9 * 24 * 25);
  // On the meridian at the latitude's declination a place is overhead to the
  // last digit, which asin of the altitude's sine loses.
  const Matrix3 turn = EquatorToHorizon(1.0, 35 * ERFA_DD2R);
  EXPECT_DOUBLE_EQ(AltitudeOf(turn, DirectionOf(1.0, 35 * ERFA_DD2R)), 90);
}

TEST(QuadrantAngle, EveryQuadrantAndAxis) {
  // The positive x axis and the origin give a whole turn, never 0.
  struct Case {
    double y, x, angle;
  } cases[] = {
      {1, 1, kClassicPi / 4},      {1, -1, 3 * kClassicPi / 4}, {-1, -1, 5 * kClassicPi / 4},
      {-1, 1, 7 * kClassicPi / 4}, {0, 1, 2 * kClassicPi},      {0, -1, kClassicPi},
      {1, 0, kClassicPi / 2},      {-1, 0, 3 * kClassicPi / 2}, {0, 0, 2 * kClassicPi},
      {-0.0, 1, 2 * kClassicPi},   {5, -0.0, kClassicPi / 2},
  };
  for (const Case& c : cases) {
    const float a = QuadrantAngle(c.y, c.x);
    EXPECT_FLOAT_EQ(a, static_cast<float>(c.angle)) << c.y << " " << c.x;
    EXPECT_GT(a, 0);
  }
}

}  // namespace
}  // namespace kestrava
