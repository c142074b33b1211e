#include "astro/apparent_frame.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "astro/chebyshev_ephemeris.h"
#include "astro/lunation.h"
#include "astro/star_places.h"
#include "astro/true_bodies.h"
#include "common/sky_snapshot.h"
#include "shipped_ephemeris.h"

namespace kestrava {
namespace {

constexpr double kRadToArcsec = 206264.80624709636;

double SeparationArcsec(double ra1, double dec1, double ra2, double dec2) {
  return eraSeps(ra1, dec1, ra2, dec2) * kRadToArcsec;
}

// Calendar date and hour (UTC) to a Modified Julian Date.
double Mjd(int year, int month, int day, double hours) {
  double jd0 = 0, mjd = 0;
  eraCal2jd(year, month, day, &jd0, &mjd);
  return mjd + hours / 24;
}

TEST(ApparentFrame, StarsAgreeWithErfasOwnAstrometry) {
  // ERFA's eraAtci13 (IAU 2006/2000A, CIO based) is the reference; its CIRS
  // right ascension less the equation of the origins is the place on the true
  // equinox of date. The step here uses IAU 2000B, a milliarcsecond apart.
  struct Star {
    double raDeg, decDeg;
  } stars[] = {{101.287, -16.716}, {279.235, 38.784}, {37.955, 89.264},
               {88.793, 7.407},    {0.1, -0.1},       {213.915, 19.182}};
  const double instants[] = {Mjd(1900, 1, 1, 0), Mjd(1969, 7, 20, 20.3), Mjd(2026, 1, 15, 21),
                             Mjd(2100, 12, 31, 12)};
  for (double mjd : instants) {
    const ApparentFrame f = MakeApparentFrame(mjd, ShippedEphemeris());
    for (const Star& s : stars) {
      double ri = 0, di = 0, eo = 0;
      eraAtci13(s.raDeg * ERFA_DD2R, s.decDeg * ERFA_DD2R, 0, 0, 0, 0, ERFA_DJM0,
                f.TtJd - ERFA_DJM0, &ri, &di, &eo);
      const ApparentPlace p = J2000ToApparent(f, J2000Place{s.raDeg, s.decDeg});
      EXPECT_LT(SeparationArcsec(p.RaRad, p.DecRad, eraAnp(ri - eo), di),
                std::fabs(mjd - 51544.5) < 20 * 365.25 ? 0.002 : 0.01)
          << s.raDeg << " at MJD " << mjd;
    }
  }
}

TEST(ApparentFrame, SiderealTimeAgreesWithIau2006) {
  // Greenwich apparent sidereal time, ERFA's IAU 2006/2000A: within 1 mas near
  // 2000, a few mas at the ends of the range (IAU 2000B's precision).
  for (double mjd : {Mjd(1900, 3, 1, 3), Mjd(2000, 1, 1, 12), Mjd(2026, 12, 20, 22)}) {
    const ApparentFrame f = MakeApparentFrame(mjd, ShippedEphemeris());
    const double gst = eraGst06a(ERFA_DJM0, mjd, ERFA_DJM0, f.TtJd - ERFA_DJM0);
    EXPECT_NEAR(eraAnpm(f.ApparentSiderealRad - gst) * kRadToArcsec, 0,
                std::fabs(mjd - 51544.5) < 20 * 365.25 ? 0.001 : 0.01)
        << mjd;
  }
}

TEST(ApparentFrame, EarthMotionAgreesWithErfa) {
  // ERFA's eraEpv00 (its own fit to DE405) for the Earth's barycentric velocity
  // and heliocentric place: the velocity within 5 mas of aberration (1.5 m/s),
  // the place within 40 km (0.05").
  for (double mjd :
       {Mjd(1901, 6, 1, 0), Mjd(1987, 2, 23, 7), Mjd(2026, 1, 15, 21), Mjd(2099, 10, 1, 18)}) {
    const ApparentFrame f = MakeApparentFrame(mjd, ShippedEphemeris());
    double h[2][3], b[2][3];
    eraEpv00(ERFA_DJM0, f.TtJd - ERFA_DJM0, h, b);
    const Vector3 v = Scaled({b[1][0], b[1][1], b[1][2]}, ERFA_AULT / ERFA_DAYSEC);
    EXPECT_LT(Length(Minus(v, f.EarthVelocityOverC)) * kRadToArcsec, 0.005) << mjd;
    EXPECT_LT(Length(Minus({h[0][0], h[0][1], h[0][2]}, f.EarthHeliocentricAu)) * kKmPerAu, 40)
        << mjd;
  }
}

TEST(ApparentFrame, DeltaTOfTheInstant) {
  // 2026: about 69 s (USNO); TT then stands that far after UTC.
  const ApparentFrame f = MakeApparentFrame(Mjd(2026, 1, 15, 21), ShippedEphemeris());
  EXPECT_NEAR(f.DeltaTSeconds, 69.2, 0.6);
  EXPECT_NEAR((f.TtJd - ERFA_DJM0 - f.UtcMjd) * 86400, f.DeltaTSeconds, 1e-4);
}

TEST(StarPlaces, OfDateBackToJ2000MeetsTheStart) {
  const ApparentFrame f = MakeApparentFrame(Mjd(2031, 5, 2, 4), ShippedEphemeris());
  for (double ra = 0.05; ra < 6.28; ra += 0.7) {
    for (double dec = -1.5; dec < 1.55; dec += 0.25) {
      const J2000Place start = J2000Place::FromRadians(ra, dec);
      const J2000Place back = ApparentToJ2000(f, J2000ToApparent(f, start));
      EXPECT_LT(SeparationArcsec(start.RaRad(), start.DecRad(), back.RaRad(), back.DecRad()), 1e-6)
          << ra << " " << dec;
    }
  }
}

TEST(StarPlaces, NoStarMovesFartherThanTheStepsReach) {
  // ERFA's apparent places over the whole sky and just off the Sun's limb,
  // where the light bends most, lie within the reach of their catalogue
  // places; the reach stays close to the largest move, so that the charts
  // read little beyond their fields.
  for (double mjd : {Mjd(1900, 1, 1, 0), Mjd(2026, 12, 20, 18), Mjd(2100, 12, 31, 12)}) {
    const ApparentFrame f = MakeApparentFrame(mjd, ShippedEphemeris());
    const double reach = CatalogueFrame(StarStepOf(f)).ReachDeg() * 3600;
    double h[2][3], b[2][3];
    eraEpv00(ERFA_DJM0, f.TtJd - ERFA_DJM0, h, b);
    double sunRa = 0, sunDec = 0;
    eraC2s(h[0], &sunRa, &sunDec);
    sunRa += ERFA_DPI;
    sunDec = -sunDec;
    std::vector<std::pair<double, double>> places;
    for (double ra = 0; ra < 360; ra += 7.5) {
      for (double dec = -90; dec <= 90; dec += 7.5)
        places.emplace_back(ra * ERFA_DD2R, dec * ERFA_DD2R);
    }
    for (double limb : {0.27, 0.3, 1.0}) places.emplace_back(sunRa, sunDec + limb * ERFA_DD2R);
    eraASTROM astrom;
    double eo = 0;
    eraApci13(ERFA_DJM0, f.TtJd - ERFA_DJM0, &astrom, &eo);
    double largest = 0;
    for (const auto& [ra, dec] : places) {
      double ri = 0, di = 0;
      eraAtciq(ra, dec, 0, 0, 0, 0, &astrom, &ri, &di);
      const double moved = SeparationArcsec(ra, dec, eraAnp(ri - eo), di);
      EXPECT_LT(moved, reach) << ra << " " << dec << " at MJD " << mjd;
      largest = std::max(largest, moved);
    }
    EXPECT_LT(reach, largest * 1.05) << mjd;
  }
}

TEST(StarPlaces, CatalogueStepMatchesTheSingleStep) {
  const ApparentFrame f = MakeApparentFrame(Mjd(2000, 1, 1, 12), ShippedEphemeris());
  // Stars run four or two together, an odd last one alone: seven take every way.
  const std::vector<Vector3> in = {
      DirectionOf(1, 0.5), DirectionOf(4, -1.2), DirectionOf(6, 0.1), DirectionOf(0.2, 1.5),
      DirectionOf(3, 0),   DirectionOf(5, -0.4), DirectionOf(2, 0.9)};
  std::vector<Vector3> out(in.size());
  J2000ToApparentDirections(f, in, out);
  for (size_t i = 0; i < in.size(); ++i) {
    const Vector3 one = J2000ToApparentDirection(f, in[i]);
    for (int k = 0; k < 3; ++k) EXPECT_NEAR(out[i][k], one[k], 1e-15);
  }
}

TEST(TrueBodies, PublishedApparentSun) {
  // Meeus, Astronomical Algorithms (2nd ed.), example 25.b, from the full
  // VSOP87 at 1992 Oct 13 0h TD: apparent RA 13h13m30.749s, Dec -7 47' 01.74"
  // (FK5, IAU 1980 nutation: a few hundredths of an arcsecond from ours).
  const double tdMjd = Mjd(1992, 10, 13, 0);
  ApparentFrame f = MakeApparentFrame(tdMjd, ShippedEphemeris());
  f = MakeApparentFrame(tdMjd - f.DeltaTSeconds / 86400, ShippedEphemeris());
  const TrueBody sun = ComputeTrueBodies(f, {}, ShippedEphemeris()).Bodies[kSun];
  const double ra = (13 + 13 / 60.0 + 30.749 / 3600) * 15 * ERFA_DD2R;
  const double dec = -(7 + 47 / 60.0 + 1.74 / 3600) * ERFA_DD2R;
  EXPECT_LT(SeparationArcsec(sun.Apparent.RaRad, sun.Apparent.DecRad, ra, dec), 0.15);
  // Meeus's R is the geometric distance at the instant, ours the one the light
  // crossed 8 minutes before: up to 2e-6 au apart.
  EXPECT_NEAR(sun.DistanceAu, 0.99760775, 2e-6);
}

TEST(TrueBodies, TopocentricMoonAgreesWithErfa) {
  // The Moon's geocentric astrometric place taken to the observer by ERFA's
  // own route: the observer's place from eraPvtob on the Earth rotation angle
  // and the IAU 2006/2000A celestial-to-intermediate matrix, then eraApco13
  // and eraAtciq (light bending, aberration for the observer's whole velocity,
  // CIRS), the CIRS right ascension less the equation of the origins.
  struct Case {
    double mjd;
    Observer where;
  } cases[] = {
      {Mjd(2026, 1, 15, 21), {13.40, 52.52, 34}},  // Berlin
      {Mjd(2026, 1, 16, 3), {-74.0, 40.71, 10}},   // New York
      {Mjd(1999, 8, 26, 11), {24.0, 45.0, 500}},   // full Moon (eraAtciq bends a Moon
                                                   // near the Sun as a star far behind it)
      {Mjd(2061, 7, 28, 6), {151.2, -33.86, 50}},  // Sydney
  };
  for (const Case& c : cases) {
    const ApparentFrame f = MakeApparentFrame(c.mjd, ShippedEphemeris());
    const TrueBodies all = ComputeTrueBodies(f, c.where, ShippedEphemeris());
    const TrueBody& moon = all.Bodies[kMoon];
    const double lon = c.where.Longitude * ERFA_DD2R, lat = c.where.Latitude * ERFA_DD2R;
    double pvCirs[2][3], c2i[3][3], gcrs[3];
    eraPvtob(lon, lat, c.where.ElevationMetres, 0, 0, 0, eraEra00(ERFA_DJM0, c.mjd), pvCirs);
    eraC2i06a(ERFA_DJM0, f.TtJd - ERFA_DJM0, c2i);
    eraTrxp(c2i, pvCirs[0], gcrs);
    const Vector3 topo = Minus(Scaled(DirectionOf(moon.Astrometric), moon.DistanceAu),
                               Scaled({gcrs[0], gcrs[1], gcrs[2]}, 1 / ERFA_DAU));
    const J2000Place natural = PlaceOf<J2000Place>(topo);
    eraASTROM astrom;
    double eo = 0, ri = 0, di = 0;
    ASSERT_GE(eraApco13(ERFA_DJM0, c.mjd, 0, lon, lat, c.where.ElevationMetres, 0, 0, 0, 0, 0, 0,
                        &astrom, &eo),
              0);
    eraAtciq(natural.RaRad(), natural.DecRad(), 0, 0, 0, 0, &astrom, &ri, &di);
    EXPECT_LT(
        SeparationArcsec(moon.Topocentric.RaRad, moon.Topocentric.DecRad, eraAnp(ri - eo), di),
        0.02)
        << c.mjd;
    // The parallax itself is the Moon's horizontal parallax times the sine
    // of the zenith distance: at most about a degree.
    const double shift = SeparationArcsec(moon.Apparent.RaRad, moon.Apparent.DecRad,
                                          moon.Topocentric.RaRad, moon.Topocentric.DecRad);
    const double hp = std::asin(6378.137 / (moon.DistanceAu * kKmPerAu)) * kRadToArcsec;
    EXPECT_NEAR(shift, hp * std::cos(moon.AirlessAltitudeDeg * ERFA_DD2R), 0.01 * hp) << c.mjd;
  }
}

}  // namespace
}  // namespace kestrava

namespace kestrava {
namespace {

TEST(TrueBodies, MoonPhasesAtPublishedInstants) {
  // USNO's phases of the Moon for January 2000 (to the minute; the Moon gains
  // 0.008 deg a minute on the Sun): new Jan 6 18:14, full Jan 21 04:40 UT.
  struct Case {
    double mjd, elongationDeg, illuminated;
  } cases[] = {{Mjd(2000, 1, 6, 18 + 14 / 60.0), 0, 0.0},
               {Mjd(2000, 1, 21, 4 + 40 / 60.0), 180, 1.0},
               {Mjd(2000, 1, 14, 13 + 34 / 60.0), 90, 0.5}};
  for (const Case& c : cases) {
    const TrueBodies all =
        ComputeTrueBodies(MakeApparentFrame(c.mjd, ShippedEphemeris()), {}, ShippedEphemeris());
    EXPECT_NEAR(eraAnpm((all.MoonElongationDeg - c.elongationDeg) * ERFA_DD2R) * ERFA_DR2D, 0, 0.02)
        << c.mjd;
    // The age counts from that new Moon, the first instant to the minute.
    const Lunation lunation = LunationAt(c.mjd, ShippedEphemeris());
    const double sinceNewMoon = c.mjd - cases[0].mjd;
    EXPECT_NEAR(std::remainder(lunation.AgeDays(c.mjd) - sinceNewMoon, 29.530589), 0, 0.01)
        << c.mjd;
    // After it, the lunation runs to the next, Feb 5 13:03 UT.
    if (c.mjd > cases[0].mjd + 1) {
      EXPECT_NEAR(lunation.NewMoonMjd, cases[0].mjd, 0.01) << c.mjd;
      EXPECT_NEAR(lunation.NextNewMoonMjd, Mjd(2000, 2, 5, 13 + 3 / 60.0), 0.01) << c.mjd;
    }
    // The lit fraction follows the Sun-Moon-Earth angle, within the Moon's
    // latitude of the ecliptic (5 deg) of the elongation's.
    EXPECT_NEAR(all.Bodies[kMoon].Illuminated, c.illuminated, 0.01) << c.mjd;
  }
}

TEST(TrueBodies, BrightnessAndSizeMatchPublishedValues) {
  // Astronomical Almanac / USNO values for the dates named.
  const TrueBodies perihelion = ComputeTrueBodies(
      MakeApparentFrame(Mjd(2026, 1, 3, 17), ShippedEphemeris()), {}, ShippedEphemeris());
  EXPECT_NEAR(perihelion.Bodies[kSun].Magnitude, -26.76, 0.02);
  EXPECT_NEAR(perihelion.Bodies[kSun].DiameterArcsec, 2 * 16.27 * 60, 3);  // 32' 32"
  // Jupiter at its opposition of 2026 January 10: magnitude -2.7, 46.6".
  const TrueBody jupiter =
      ComputeTrueBodies(MakeApparentFrame(Mjd(2026, 1, 10, 8), ShippedEphemeris()), {},
                        ShippedEphemeris())
          .Bodies[kJupiter];
  EXPECT_NEAR(jupiter.Magnitude, -2.7, 0.1);
  EXPECT_NEAR(jupiter.DiameterArcsec, 46.6, 0.5);
  EXPECT_GT(jupiter.Illuminated, 0.9999);
  // The full Moon of the eclipse of 2000 January 21: about -12.7.
  const TrueBody moon =
      ComputeTrueBodies(MakeApparentFrame(Mjd(2000, 1, 21, 4.7), ShippedEphemeris()), {},
                        ShippedEphemeris())
          .Bodies[kMoon];
  EXPECT_NEAR(moon.Magnitude, -12.8, 0.2);
  EXPECT_NEAR(moon.DiameterArcsec, 2 * 16.5 * 60, 60);
}

}  // namespace
}  // namespace kestrava
