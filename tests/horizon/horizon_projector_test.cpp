// The horizon's projector taken backwards: the place under a point of the
// view, against ERFA's horizon-to-equator transform.
#include "horizon/horizon_projector.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>

#include "zoomed_view.h"

namespace kestrava {
namespace {

TEST(HorizonProjector, ThePlaceUnderAPointIsWhereErfaPutsItsAltitudeAndAzimuth) {
  // Latitudes north, south and at the equator; sidereal time 1.234 radians.
  for (const double latitude : {35.0, -33.9, 0.0}) {
    SkySnapshot sky;
    sky.LatitudeRad = latitude * ERFA_DD2R;
    sky.SiderealRad = 1.234;
    for (const ViewState& view : {ViewState{}, Zoomed(30)}) {
      const HorizonProjector projector(view, sky);
      int inside = 0;
      for (double x = 0; x <= 1200; x += 75) {
        for (double y = 0; y <= 1000; y += 62.5) {
          const double dx = x - view.ViewCentreX, dy = y - view.ViewCentreY;
          const double rho = std::hypot(dx, dy);
          const std::optional<DrawnPlace> place = projector.Inverse({x, y});
          // Beyond the rim the view pictures nothing of the sky.
          ASSERT_EQ(place.has_value(), rho <= view.ViewRadius) << x << "," << y;
          if (!place) continue;
          ++inside;
          // The view's azimuth counts from the south through west, ERFA's from
          // the north through east.
          const double altitude = 90 - rho / view.ViewRadius * 90;
          const double azimuth = std::atan2(dx, dy) / ERFA_DD2R + view.ViewRotation + 180;
          double hourAngle = 0, dec = 0;
          eraAe2hd(azimuth * ERFA_DD2R, altitude * ERFA_DD2R, sky.LatitudeRad, &hourAngle, &dec);
          const double ra = eraAnp(sky.SiderealRad - hourAngle) / ERFA_DD2R;
          EXPECT_NEAR(place->Dec, dec / ERFA_DD2R, 1e-9) << latitude << ": " << x << "," << y;
          // At a pole the right ascension means nothing.
          if (std::fabs(dec / ERFA_DD2R) > 89.999) continue;
          EXPECT_NEAR(std::remainder(place->Ra - ra, 360), 0, 1e-8)
              << latitude << ": " << x << "," << y;
        }
      }
      EXPECT_GT(inside, 50);
    }
  }
}

}  // namespace
}  // namespace kestrava
