#include <gtest/gtest.h>

#include <erfa.h>

#include <cmath>

#include "common/angles.h"
#include "satellites/satellite_passes.h"
#include "satellites/satellite_place.h"
#include "satellites/two_line_elements.h"

namespace kestrava {
namespace {

constexpr double kMjdZero = 2400000.5;
// TT - UT1 in 2018, seconds (IERS).
constexpr double kDeltaT2018 = 69.2;

TwoLineElements Iss() {
  return ReadTwoLineElements(
             "ISS (ZARYA)\n"
             "1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992\n"
             "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614\n")
      .Sets.at(0);
}

// ERFA's own way from TEME to the observer's sky: TEME to the true equator and
// equinox of date (IAU 1980) by the equation of the equinoxes, to GCRS by the
// 1976/1980 precession-nutation, to ITRS by the IAU 2000B celestial-to-
// terrestrial matrix (Earth rotation angle, CIO), less the observer's place,
// and then the local east, north and up axes.
struct ErfaLook {
  double AzimuthDeg, AltitudeDeg, RangeKm;
  Vector3 OfDate2000B;
};

ErfaLook ErfaChain(const Vector3& temeKm, const Observer& observer, double utcMjd) {
  const double tt = utcMjd + kDeltaT2018 / 86400;
  double toTod[3][3], pn80[3][3], c2t[3][3];
  eraIr(toTod);
  eraRz(-eraEqeq94(kMjdZero, tt), toTod);
  eraPnm80(kMjdZero, tt, pn80);
  eraC2t00b(kMjdZero, tt, kMjdZero, utcMjd, 0, 0, c2t);
  double r[3] = {temeKm[0], temeKm[1], temeKm[2]}, tod[3], gcrs[3], itrs[3];
  eraRxp(toTod, r, tod);
  eraTrxp(pn80, tod, gcrs);
  eraRxp(c2t, gcrs, itrs);
  double site[3];
  const double lon = DegreesToRadians(observer.Longitude), lat = DegreesToRadians(observer.Latitude);
  eraGd2gc(1, lon, lat, observer.ElevationMetres, site);
  double topo[3];
  for (int i = 0; i < 3; ++i) topo[i] = itrs[i] - site[i] / 1000;
  const double e = -std::sin(lon) * topo[0] + std::cos(lon) * topo[1];
  const double n = -std::sin(lat) * std::cos(lon) * topo[0] - std::sin(lat) * std::sin(lon) * topo[1] +
                   std::cos(lat) * topo[2];
  const double u = std::cos(lat) * std::cos(lon) * topo[0] + std::cos(lat) * std::sin(lon) * topo[1] +
                   std::sin(lat) * topo[2];
  ErfaLook look{};
  look.RangeKm = std::sqrt(e * e + n * n + u * u);
  look.AzimuthDeg = NormalisedDegrees(RadiansToDegrees(std::atan2(e, n)));
  look.AltitudeDeg = RadiansToDegrees(std::asin(u / look.RangeKm));
  // The topocentric direction of date by IAU 2000B, from GCRS.
  double topoGcrs[3], pn00b[3][3], ofDate[3];
  eraTrxp(c2t, topo, topoGcrs);
  eraPnm00b(kMjdZero, tt, pn00b);
  eraRxp(pn00b, topoGcrs, ofDate);
  look.OfDate2000B = Unit({ofDate[0], ofDate[1], ofDate[2]});
  return look;
}

TEST(SatellitePlace, AzimuthAltitudeRangeAndOfDateDirectionMatchErfasChain) {
  const Sgp4Orbit orbit(Iss());
  const Observer places[] = {{2.3522, 48.8566, 35}, {151.2093, -33.8688, 58}, {-70.4, -24.6, 2600}};
  for (const Observer& observer : places) {
    const Vector3 site = ObserverEarthFixedKm(observer);
    const Matrix3 toHorizon = EarthFixedToHorizon(observer);
    // Instants of a day spread over the sky, above and below the horizon.
    for (double mjd = 58139.0; mjd < 58140.0; mjd += 0.0371) {
      SCOPED_TRACE("mjd " + std::to_string(mjd) + " at latitude " + std::to_string(observer.Latitude));
      const SatelliteLook look = LookAtSatellite(orbit, site, toHorizon, mjd);
      ASSERT_EQ(look.Fault, Sgp4Fault::None);
      const ErfaLook want = ErfaChain(look.TemeKm, observer, mjd);
      // The 1980 and 2000B frames differ by some 50 mas: 2 m at the satellite's
      // 6800 km from the Earth's centre, 0.4" seen from the ground at worst.
      EXPECT_NEAR(look.RangeKm, want.RangeKm, 5e-3);
      EXPECT_NEAR(look.Horizon.AltitudeDeg, want.AltitudeDeg, 1e-4);
      EXPECT_NEAR(SignedDegrees(look.Horizon.AzimuthDeg - want.AzimuthDeg), 0,
                  1e-4 / std::cos(DegreesToRadians(want.AltitudeDeg)));
      // With light time the state is that of range/c earlier: the direction
      // moves by up to the satellite's motion in those milliseconds.
      const SatellitePlace place = PlaceOfSatellite(orbit, observer, mjd);
      const ErfaLook seen =
          ErfaChain(orbit.AtJd(kMjdZero, mjd - place.RangeKm / 299792.458 / 86400).PositionKm,
                    observer, mjd);
      EXPECT_NEAR(place.Horizon.AltitudeDeg, seen.AltitudeDeg, 1e-4);
      EXPECT_NEAR(RadiansToDegrees(std::acos(std::min(1.0, Dot(place.OfDate, seen.OfDate2000B)))), 0,
                  1e-4);
    }
  }
}

TEST(SatellitePlace, TheEarthsUmbraIsAConeThatEndsBehindIt) {
  const Vector3 sun = SunTemeKm(58139.5);
  const Vector3 toSun = Unit(sun);
  // A direction square to the Sun's.
  const Vector3 side = Unit(Cross(toSun, {0, 0, 1}));
  const auto at = [&](double behindKm, double offKm) {
    return Plus(Scaled(toSun, -behindKm), Scaled(side, offKm));
  };
  struct Case {
    const char* what;
    Vector3 where;
    bool sunlit;
  } cases[] = {
      {"day side", at(-7000, 0), true},
      {"straight behind", at(7000, 0), false},
      // 7000 km behind, the umbra's radius is 6378 - 7000 tan(0.264 deg) = 6346 km.
      {"inside the narrowed umbra", at(7000, 6330), false},
      {"in the penumbra, inside a cylinder", at(7000, 6360), true},
      {"out beside the Earth", at(7000, 6400), true},
      {"past the umbra's end (1.38 million km)", at(1.5e6, 0), true},
      {"the Moon's distance, on the axis", at(384400, 0), false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSunlit(c.where, sun), c.sunlit) << c.what;
}

TEST(SatellitePlace, MagnitudeFollowsRangeAndADiffuseSpheresPhase) {
  const struct {
    double rangeKm, phaseDeg, magnitude;
  } cases[] = {
      {1000, 90, -1.8},                                // the standard conditions
      {500, 90, -1.8 - 5 * std::log10(2.0)},           // half the range, 1.5 brighter
      {1000, 0, -1.8 - 2.5 * std::log10(kPi)},         // full phase
      {2000, 150, -1.8 + 5 * std::log10(2.0) - 2.5 * std::log10(0.5 + kPi / 6 * std::cos(DegreesToRadians(150)))},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(SatelliteMagnitude(-1.8, c.rangeKm, DegreesToRadians(c.phaseDeg)), c.magnitude, 1e-9);
}

}  // namespace
}  // namespace kestrava
