#include "astro/apparent_frame.h"

#include <erfa.h>
#include <erfam.h>

#include "astro/delta_t.h"

namespace kestrava {

ApparentFrame MakeApparentFrame(double utcMjd) {
  ApparentFrame f;
  f.UtcMjd = utcMjd;
  f.DeltaTSeconds = DeltaTSeconds(DecimalYearOfMjd(utcMjd));
  // Two-part dates keep ERFA's time arguments to the microsecond.
  const double ut2 = utcMjd, tt2 = utcMjd + f.DeltaTSeconds / ERFA_DAYSEC;
  f.TtJd = ERFA_DJM0 + tt2;

  double dpsi = 0, deps = 0, epsa = 0;
  double rb[3][3], rp[3][3], rbp[3][3], rn[3][3], rbpn[3][3];
  eraNut00b(ERFA_DJM0, tt2, &dpsi, &deps);
  eraPn00(ERFA_DJM0, tt2, dpsi, deps, &epsa, rb, rp, rbp, rn, rbpn);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) f.IcrsToOfDate[i][j] = rbpn[i][j];
  f.TrueObliquityRad = epsa + deps;
  f.ApparentSiderealRad =
      eraAnp(eraGmst00(ERFA_DJM0, ut2, ERFA_DJM0, tt2) + eraEe00(ERFA_DJM0, tt2, epsa, dpsi));

  double heliocentric[2][3], barycentric[2][3];
  eraEpv00(ERFA_DJM0, tt2, heliocentric, barycentric);
  double v2 = 0;
  for (int i = 0; i < 3; ++i) {
    f.EarthVelocityOverC[i] = barycentric[1][i] * ERFA_AULT / ERFA_DAYSEC;
    v2 += f.EarthVelocityOverC[i] * f.EarthVelocityOverC[i];
  }
  f.InverseLorentz = std::sqrt(1 - v2);
  const Vector3 sunToEarth = {heliocentric[0][0], heliocentric[0][1], heliocentric[0][2]};
  f.SunToEarthAu = Length(sunToEarth);
  f.SunToEarthUnit = Scaled(sunToEarth, 1 / f.SunToEarthAu);
  return f;
}

}  // namespace kestrava
