#pragma once

// Independent places from ERFA's own chain (IAU 2006/2000A, leap seconds
// from its table) for the observing tests.

#include <erfa.h>
#include <erfam.h>

namespace kestrava {

struct ErfaPlace {
  double RaOfDateDeg, DecOfDateDeg;  // geocentric apparent, equinox of date
  double AzimuthDeg, AirlessAltitudeDeg;
};

// A J2000 star at an instant (MJD, UTC) from a place, without refraction.
inline ErfaPlace ErfaStarPlace(double raDeg, double decDeg, double mjdUtc, double longitudeDeg,
                               double latitudeDeg) {
  ErfaPlace p{};
  double ri, di, eo;
  const double tt = mjdUtc + 69.184 / 86400;
  eraAtci13(raDeg * ERFA_DD2R, decDeg * ERFA_DD2R, 0, 0, 0, 0, 2400000.5, tt, &ri, &di, &eo);
  p.RaOfDateDeg = eraAnp(ri - eo) * ERFA_DR2D;
  p.DecOfDateDeg = di * ERFA_DR2D;
  double aob, zob, hob, dob, rob;
  eraAtco13(raDeg * ERFA_DD2R, decDeg * ERFA_DD2R, 0, 0, 0, 0, 2400000.5, mjdUtc, 0,
            longitudeDeg * ERFA_DD2R, latitudeDeg * ERFA_DD2R, 0, 0, 0, 0, 0, 0, 0.55, &aob, &zob,
            &hob, &dob, &rob, &eo);
  p.AzimuthDeg = aob * ERFA_DR2D;
  p.AirlessAltitudeDeg = 90 - zob * ERFA_DR2D;
  return p;
}

// The Sun's centre from a place at an instant (MJD, UTC), without refraction,
// degrees: ERFA's Earth (eraEpv00) seen from the Sun, taken through the star
// chain above; its 9″ of parallax are left out.
inline double ErfaSunAltitudeDeg(double mjdUtc, double longitudeDeg, double latitudeDeg) {
  double heliocentric[2][3], barycentric[2][3];
  eraEpv00(2400000.5, mjdUtc + 69.184 / 86400, heliocentric, barycentric);
  double towardsSun[3];
  eraSxp(-1, heliocentric[0], towardsSun);
  double ra, dec;
  eraC2s(towardsSun, &ra, &dec);
  return ErfaStarPlace(eraAnp(ra) * ERFA_DR2D, dec * ERFA_DR2D, mjdUtc, longitudeDeg, latitudeDeg)
      .AirlessAltitudeDeg;
}

}  // namespace kestrava
