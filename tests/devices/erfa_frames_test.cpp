#include "devices/erfa_frames.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>

namespace kestrava {
namespace {

using std::chrono::sys_days;
using namespace std::chrono_literals;

constexpr double kArcsecPerDeg = 3600;

double SeparationArcsec(double ra1Hours, double dec1Deg, double ra2Hours, double dec2Deg) {
  return eraSeps(ra1Hours * 15 * ERFA_DD2R, dec1Deg * ERFA_DD2R, ra2Hours * 15 * ERFA_DD2R,
                 dec2Deg * ERFA_DD2R) *
         ERFA_DR2D * kArcsecPerDeg;
}

// The classical route, independent of the one under test: precession-nutation
// matrix IAU 2006/2000A applied after annual aberration (stellar, from the
// Earth's barycentric velocity), which together give the apparent place on
// the true equator and equinox of date. Light deflection by the Sun is left
// out: under 0.02" away from the Sun.
OfDatePosition ClassicalApparent(const J2000Position& j2000, double ttWhole, double ttFraction) {
  double direction[3];
  eraS2c(j2000.RaHours * 15 * ERFA_DD2R, j2000.DecDeg * ERFA_DD2R, direction);
  double heliocentric[2][3];
  double barycentric[2][3];
  eraEpv00(ttWhole, ttFraction, heliocentric, barycentric);
  double velocity[3];
  for (int i = 0; i < 3; ++i) velocity[i] = barycentric[1][i] * ERFA_DAU / ERFA_DAYSEC / ERFA_CMPS;
  const double speed2 = eraPdp(velocity, velocity);
  const double inverseLorentz = std::sqrt(1 - speed2);
  const double sunDistance = eraPm(heliocentric[0]);
  double aberrated[3];
  eraAb(direction, velocity, sunDistance, inverseLorentz, aberrated);
  double matrix[3][3];
  eraPnm06a(ttWhole, ttFraction, matrix);
  double ofDate[3];
  eraRxp(matrix, aberrated, ofDate);
  double ra = 0;
  double dec = 0;
  eraC2s(ofDate, &ra, &dec);
  return {eraAnp(ra) * ERFA_DR2D / 15, dec * ERFA_DR2D};
}

struct Star {
  const char* Name;
  J2000Position Place;
};

// Bright stars spread over the sky, near both poles and both sides of 0 h.
constexpr Star kStars[] = {
    {"Vega", {18.615649, 38.783692}},
    {"Polaris", {2.530301, 89.264109}},
    {"Sirius", {6.752481, -16.716116}},
    {"Sigma Octantis", {21.146, -88.956}},
    {"Alpheratz", {0.139791, 29.090431}},
};

TEST(ErfaFrames, OfDateAgreesWithTheClassicalRouteAndRoundTrips) {
  const FrameConversion frames = ErfaFrameConversion();
  const auto instant = sys_days{std::chrono::year{2026} / 12 / 20} + 11h + 30min;
  // 2026-12-20 11:30 UTC is JD 2461394.979167; TT = UTC + 69.184 s.
  const double ttWhole = 2461394.5;
  const double ttFraction = (11.5 * 3600 + 69.184) / ERFA_DAYSEC;
  for (const Star& star : kStars) {
    const OfDatePosition ofDate = frames.J2000ToOfDate(star.Place, instant);
    const OfDatePosition reference = ClassicalApparent(star.Place, ttWhole, ttFraction);
    EXPECT_LT(SeparationArcsec(ofDate.RaHours, ofDate.DecDeg, reference.RaHours, reference.DecDeg),
              0.05)
        << star.Name;
    // Precession since 2000 moves every star by at least 5 arcminutes.
    EXPECT_GT(SeparationArcsec(ofDate.RaHours, ofDate.DecDeg, star.Place.RaHours,
                               star.Place.DecDeg),
              300)
        << star.Name;
    const J2000Position back = frames.OfDateToJ2000(ofDate, instant);
    EXPECT_LT(SeparationArcsec(back.RaHours, back.DecDeg, star.Place.RaHours, star.Place.DecDeg),
              0.001)
        << star.Name;
  }
}

}  // namespace
}  // namespace kestrava
