/*
 * Works out a place of date step by step with ERFA: the J2000 place becomes a unit vector, is
 * shifted by aberration, turned by one matrix and read back as angles. Hours and degrees are
 * turned into radians on the way in and back on the way out.
 */
#include "classical_apparent.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

namespace kestrava::testing {

constexpr double kArcsecPerDeg = 3600;

double SeparationArcsec(double ra1Hours, double dec1Deg, double ra2Hours, double dec2Deg) {
  return eraSeps(ra1Hours * 15 * ERFA_DD2R, dec1Deg * ERFA_DD2R, ra2Hours * 15 * ERFA_DD2R,
                 dec2Deg * ERFA_DD2R) *
         ERFA_DR2D * kArcsecPerDeg;
}

OfDatePosition ClassicalApparent(const J2000Place& j2000, double ttWhole, double ttFraction) {
  double direction[3];
  eraS2c(j2000.Ra * ERFA_DD2R, j2000.Dec * ERFA_DD2R, direction);
  double heliocentric[2][3];
  double barycentric[2][3];
  eraEpv00(ttWhole, ttFraction, heliocentric, barycentric);
  double velocity[3];
  // From au per day to a fraction of the speed of light, the unit eraAb takes.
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
  // eraC2s can give a negative right ascension; eraAnp brings it into 0 to 24 hours.
  return {eraAnp(ra) * ERFA_DR2D / 15, dec * ERFA_DR2D};
}

}  // namespace kestrava::testing
