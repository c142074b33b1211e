// The tangent-plane projection against ERFA's eraTpxes and eraTpsts.
#include "astro/tangent_plane.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace kestrava {
namespace {

// Centres on the equator, at mid and high declinations, at both poles and
// either side of 0 h.
const std::vector<SkyPosition> kCentres = {{83.8, 0},     {10.68, 41}, {359.95, 60}, {0.05, -35},
                                           {37.95, 89.9}, {0, 90},     {180, -90},   {200, -89.9}};

// A place given by its angles or by its unit vector.
TEST(TangentPlane, ProjectsAsErfaDoesAtEveryDeclinationAndAcrossZeroHours) {
  for (const SkyPosition& centre : kCentres) {
    const TangentPlane plane(centre);
    for (double dra = -40; dra <= 40; dra += 8) {
      for (double ddec = -40; ddec <= 40; ddec += 8) {
        const SkyPosition place{centre.Ra + dra, std::clamp(centre.Dec + ddec, -90.0, 90.0)};
        double xi = 0;
        double eta = 0;
        const int status = eraTpxes(place.Ra * ERFA_DD2R, place.Dec * ERFA_DD2R,
                                    centre.Ra * ERFA_DD2R, centre.Dec * ERFA_DD2R, &xi, &eta);
        Vector3 direction;
        eraS2c(place.Ra * ERFA_DD2R, place.Dec * ERFA_DD2R, direction.data());
        for (const auto& offset : {plane.ToPlane(place), plane.DirectionToPlane(direction)}) {
          ASSERT_EQ(offset.has_value(), status == 0) << centre.Dec << " " << dra << " " << ddec;
          if (!offset) continue;
          EXPECT_NEAR(offset->Xi, xi, 1e-10);
          EXPECT_NEAR(offset->Eta, eta, 1e-10);
        }
      }
    }
  }
}

TEST(TangentPlane, ReturnsToTheSkyAsErfaDoesWithRightAscensionsIn0To360) {
  for (const SkyPosition& centre : kCentres) {
    const TangentPlane plane(centre);
    for (double xi : {-0.7, -0.1, 0.0, 0.02, 0.5}) {
      for (double eta : {-0.6, -0.03, 0.0, 0.1, 0.8}) {
        double ra = 0;
        double dec = 0;
        eraTpsts(xi, eta, centre.Ra * ERFA_DD2R, centre.Dec * ERFA_DD2R, &ra, &dec);
        const SkyPosition place = plane.ToSky({xi, eta});
        EXPECT_GE(place.Ra, 0);
        EXPECT_LT(place.Ra, 360);
        // Near a pole right ascension means little: compare the places.
        EXPECT_LT(eraSeps(place.Ra * ERFA_DD2R, place.Dec * ERFA_DD2R, ra, dec), 1e-10);
        EXPECT_NEAR(place.Dec, dec / ERFA_DD2R, 1e-8);
      }
    }
  }
}

TEST(TangentPlane, APlaceAQuarterOfTheSkyAwayOrFurtherIsOffThePlane) {
  const TangentPlane plane({10, 20});
  EXPECT_FALSE(plane.ToPlane({100, 0}).has_value());
  EXPECT_FALSE(plane.ToPlane({190, -20}).has_value());
  EXPECT_TRUE(plane.ToPlane({95, 0}).has_value());
  // The place at 100 degrees on the equator, and the one opposite the centre.
  EXPECT_FALSE(plane.DirectionToPlane({-0.17364817766693033, 0.984807753012208, 0}).has_value());
  EXPECT_FALSE(plane.DirectionToPlane({-0.925416578398323, -0.163175911166535, -0.342020143325669})
                   .has_value());
}

}  // namespace
}  // namespace kestrava
