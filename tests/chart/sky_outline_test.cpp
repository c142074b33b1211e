// Deep-sky outlines on the sky, checked with ERFA's separation and position angle.
#include "layers/sky_outline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "chart/gnomonic_chart.h"
#include "chart/sky_reference.h"

namespace kestrava {
namespace {

struct Object {
  const char* name;
  SkyPosition centre;
  // Full axis lengths, so the tests compare distances from the centre with half of each: M31's
  // 190' is 3.17 degrees, its far ends 1.58 out.
  double major;  // degrees
  double minor;
  double positionAngle;
};

// M31 (190' x 60', PA 35), M33 (70.8' x 41.7', PA 23), and made-up objects
// at the poles and across 0 h.
const std::vector<Object> kObjects = {
    {"M31", {10.6847, 41.2687}, 190.0 / 60, 60.0 / 60, 35},
    {"M33", {23.4621, 30.6602}, 70.8 / 60, 41.7 / 60, 23},
    {"north pole", {0, 90}, 0.5, 0.2, 120},
    {"south of the pole", {300, -89.9}, 0.8, 0.3, 300},
    {"across 0 h", {359.99, 10}, 0.6, 0.6, 0},
};

TEST(SkyOutline, TheEllipseReachesItsAxesAtTheirPositionAnglesAndLiesBetweenThem) {
  for (const Object& o : kObjects) {
    const std::vector<SkyPosition> ring = SkyEllipse(o.centre, o.major, o.minor, o.positionAngle);
    ASSERT_EQ(ring.size(), static_cast<size_t>(kOutlinePoints)) << o.name;
    // The ring starts at one end of the major axis, so a quarter of the points on lies an end of
    // the minor axis and half way the opposite major end.
    const int quarter = kOutlinePoints / 4;
    for (int end : {0, 2 * quarter}) {
      EXPECT_NEAR(Separation(o.centre, ring[end]), o.major / 2, 1e-9) << o.name;
    }
    for (int end : {quarter, 3 * quarter}) {
      EXPECT_NEAR(Separation(o.centre, ring[end]), o.minor / 2, 1e-9) << o.name;
    }
    // At the pole itself every direction is south and a position angle has no meaning, so that
    // object is checked by distance alone.
    if (o.centre.Dec < 90) {
      EXPECT_NEAR(std::remainder(PositionAngle(o.centre, ring[0]) - o.positionAngle, 360), 0, 1e-6)
          << o.name;
      // The ring runs from north through east. The remainder folds whole turns away: 300 + 90
      // matches a measured 30.
      EXPECT_NEAR(
          std::remainder(PositionAngle(o.centre, ring[quarter]) - o.positionAngle - 90, 360), 0,
          1e-6)
          << o.name;
    }
    for (const SkyPosition& p : ring) {
      const double r = Separation(o.centre, p);
      // For the round object both bounds are 0.3 degrees, which holds every point to the circle.
      EXPECT_GE(r, o.minor / 2 - 1e-9) << o.name;
      EXPECT_LE(r, o.major / 2 + 1e-9) << o.name;
    }
  }
}

TEST(SkyOutline, ACircleIsAllAtHalfItsDiameterAndDrawnAsOneOnTheChartAroundIt) {
  for (const Object& o : kObjects) {
    // M31's circle reaches past this chart's edges, 0.85 degrees above and below the centre, so
    // places off the surface must project too.
    const GnomonicChart chart = MakeGnomonicChart(o.centre, 1.7);
    const ViewPoint middle = *SkyToChart(chart, o.centre);
    for (const SkyPosition& p : SkyCircle(o.centre, o.major)) {
      EXPECT_NEAR(Separation(o.centre, p), o.major / 2, 1e-9) << o.name;
      // The plane stretches distance r to tan r: M31's 1.5833 degrees are drawn as 1.5837 times
      // the scale.
      const ViewPoint q = *SkyToChart(chart, p);
      EXPECT_NEAR(std::hypot(q.X - middle.X, q.Y - middle.Y),
                  std::tan(o.major / 2 * ERFA_DD2R) / ERFA_DD2R * chart.Scale, 1e-6)
          << o.name;
    }
  }
}

}  // namespace
}  // namespace kestrava
