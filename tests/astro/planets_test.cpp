#include "astro/planets.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/orbit_geometry.h"
#include "astro/planet_elements.h"
#include "local_clock.h"

namespace kestrava {
namespace {

TEST(PlanetsAt, PublishedPositionsAtNewYear2000) {
  // Published example values of the planet routine for 2000-01-01 12:00 local
  // (MJD 51544.125), equinox 1950.0, to three decimals.
  struct Case {
    int slot;
    double ra, dec;
  } cases[] = {
      {kMercury, 270.687, -24.397}, {kVenus, 238.722, -18.209},   {kSun, 280.121, -23.113},
      {kMars, 329.576, -13.525},    {kJupiter, 23.336, 8.389},    {kSaturn, 37.856, 12.311},
      {kUranus, 317.494, -17.023},  {kNeptune, 303.958, -19.516}, {kPluto, 251.437, -11.566},
  };
  const double mjd = LocalClockToMjd(LocalClock(2000, 1, 1, 12));
  ASSERT_NEAR(mjd, 51544.125, 1e-9);
  const PlanetPositions p = PlanetsAt(mjd);
  for (const Case& c : cases) {
    EXPECT_NEAR(p.BodyRa[c.slot], c.ra, 5e-4) << c.slot;
    EXPECT_NEAR(p.BodyDec[c.slot], c.dec, 5e-4) << c.slot;
  }
}

TEST(PlanetsAt, PublishedSunOf1992) {
  // Published example value: the Sun at MJD 48908.0 (1992-10-13 09:00 local).
  const double mjd = LocalClockToMjd(LocalClock(1992, 10, 13, 9));
  ASSERT_NEAR(mjd, 48908.0, 1e-9);
  const PlanetPositions p = PlanetsAt(mjd);
  EXPECT_NEAR(p.BodyRa[kSun], 197.823, 5e-4);
  EXPECT_NEAR(p.BodyDec[kSun], -7.559, 5e-4);
}

TEST(PlanetsAt, RightAscensionsStayInOneTurn) {
  const double start = LocalClockToMjd(LocalClock(1900, 1, 1, 0));
  for (double days = 0; days < 73413; days += 373) {
    const PlanetPositions p = PlanetsAt(start + days);
    for (int slot = kFirstBodyNumber; slot <= kLastPlanet; ++slot) {
      ASSERT_GT(p.BodyRa[slot], 0) << days << " " << slot;
      ASSERT_LE(p.BodyRa[slot], 360.00002) << days << " " << slot;
      ASSERT_LE(std::abs(p.BodyDec[slot]), 90) << days << " " << slot;
    }
  }
}

TEST(SolveKepler, PublishedExample) {
  // Published example value of the Kepler iteration.
  const KeplerSolution k = SolveKepler(0.2, 1.0);
  EXPECT_NEAR(k.SinE, 0.9266208, 5e-8);
  EXPECT_NEAR(k.CosE, 0.3759972, 5e-8);
  EXPECT_DOUBLE_EQ(k.CosEMinusE, k.CosE - 0.2);
  EXPECT_EQ(k.Evaluations, 5);
}

TEST(SolveKepler, CircularOrbitNeedsOneStep) {
  const KeplerSolution k = SolveKepler(0, 2.5);
  EXPECT_EQ(k.Evaluations, 1);
  EXPECT_DOUBLE_EQ(k.SinE, std::sin(2.5));
}

TEST(OrbitVectors, OrthonormalForEverySlotAround1950) {
  // The Earth's inclination is exactly zero at 1950.0, slightly negative
  // before and positive after; the frame must come out the same way in all
  // three cases, and for every other slot.
  EXPECT_EQ(PlanetElements(kSun, 0).Inclination, 0);
  EXPECT_LT(PlanetElements(kSun, -0.5).Inclination, 0);
  EXPECT_GT(PlanetElements(kSun, 0.5).Inclination, 0);
  for (double tau : {-0.5, 0.0, 0.5}) {
    for (int slot = kFirstBodyNumber; slot <= kLastPlanet; ++slot) {
      const OrbitalElements e = PlanetElements(slot, tau);
      const OrbitOrientation o = OrbitVectors(e.ArgPerihelion, e.Node, e.Inclination);
      double pp = 0, qq = 0, pq = 0;
      for (int i = 0; i < 3; ++i) {
        pp += o.P[i] * o.P[i];
        qq += o.Q[i] * o.Q[i];
        pq += o.P[i] * o.Q[i];
      }
      EXPECT_NEAR(pp, 1, 1e-7) << slot << " " << tau;
      EXPECT_NEAR(qq, 1, 1e-7) << slot << " " << tau;
      EXPECT_NEAR(pq, 0, 1e-7) << slot << " " << tau;
    }
  }
}

}  // namespace
}  // namespace kestrava
