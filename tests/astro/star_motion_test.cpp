#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>

#include "astro/apparent_frame.h"
#include "astro/star_places.h"
#include "shipped_ephemeris.h"

namespace kestrava {
namespace {

constexpr double kRadToArcsec = 206264.80624709636;

double Mjd(int year, int month, int day) {
  double jd0 = 0, mjd = 0;
  eraCal2jd(year, month, day, &jd0, &mjd);
  return mjd;
}

TEST(StarMotion, MovedPlacesAgreeWithErfaForStarsWithAndWithoutMotions) {
  // eraAtci13 takes d(RA)/dt, not times cos Dec; parallax in arcseconds. Its
  // parallax uses the Earth's barycentric place, this one the heliocentric:
  // a hundredth of the parallax at most.
  struct Star {
    double raDeg, decDeg, pmRaCosDecMas, pmDecMas, parallaxMas, radialKms;
  } stars[] = {
      {10, 20, 0, 0, 0, 0},                  // at rest
      {101.287, -16.716, -546, -1223, 379, 0},  // Sirius's motions
      {88.79, 89.95, 5000, -3000, 0, 0},        // fast, a few arc minutes from the pole
      {300, -60, 0, 0, 768, 0},                 // parallax alone, Proxima's
      {269.45, 4.69, -798.6, 10328, 549, -110.6},  // Barnard's Star, its radial velocity too
      {0.001, -0.001, 100, 100, 10, 300},       // at 0 h on the equator, receding fast
  };
  for (double mjd : {Mjd(1900, 1, 1), Mjd(2026, 7, 1), Mjd(2100, 12, 31)}) {
    const ApparentFrame frame = MakeApparentFrame(mjd, ShippedEphemeris());
    const StarStep step = StarStepOf(frame);
    for (const Star& s : stars) {
      const double ra = s.raDeg * ERFA_DD2R, dec = s.decDeg * ERFA_DD2R;
      const Vector3 axis = DirectionOf(ra, dec);
      const StarMotion motion =
          StarMotionOf(axis, s.pmRaCosDecMas, s.pmDecMas, s.parallaxMas, s.radialKms);
      const ApparentPlace seen = PlaceOf<ApparentPlace>(
          J2000ToApparentDirection(frame, MovedDirection(step, axis, motion)));
      double ri = 0, di = 0, eo = 0;
      eraAtci13(ra, dec, s.pmRaCosDecMas * ERFA_DMAS2R / std::cos(dec), s.pmDecMas * ERFA_DMAS2R,
                s.parallaxMas / 1000, s.radialKms, ERFA_DJM0, frame.TtJd - ERFA_DJM0, &ri, &di,
                &eo);
      EXPECT_LT(eraSeps(seen.RaRad, seen.DecRad, eraAnp(ri - eo), di) * kRadToArcsec, 0.02)
          << s.raDeg << " " << s.decDeg << " at MJD " << mjd;
    }
  }
}

// A star at a pole has no east and north to move along: it stays, as one at
// rest does, where a division by its cos Dec would lose it.
TEST(StarMotion, AStarAtAPoleAndAStarAtRestStayWhereTheyAre) {
  const StarStep step = StarStepOf(MakeApparentFrame(Mjd(2100, 1, 1), ShippedEphemeris()));
  for (const Vector3& axis : {Vector3{0, 0, 1}, Vector3{0, 0, -1}, DirectionOf(1, 0.5)}) {
    const StarMotion motion = StarMotionOf(axis, std::fabs(axis[2]) == 1 ? 5000 : 0, 0, 0, 0);
    EXPECT_LT(Length(Minus(MovedDirection(step, axis, motion), axis)), 1e-15);
  }
}

}  // namespace
}  // namespace kestrava
