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

}  // namespace kestrava
