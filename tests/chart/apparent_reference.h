#pragma once

#include <erfa.h>
#include <erfam.h>

#include "astro/tangent_plane.h"

namespace kestrava {

// Geocentric apparent places of date from ERFA's own chain (IAU 2006/2000A,
// leap seconds from its table) for one instant: the CIRS place less the
// equation of the origins is the place on the true equator and equinox of
// date. The charts' star steps are checked against it.
class ErfaApparentSky {
 public:
  explicit ErfaApparentSky(double mjdUtc) {
    double tai1 = 0, tai2 = 0, tt1 = 0, tt2 = 0;
    eraUtctai(ERFA_DJM0, mjdUtc, &tai1, &tai2);
    eraTaitt(tai1, tai2, &tt1, &tt2);
    eraApci13(tt1, tt2, &astrom_, &eo_);
  }

  // The apparent place of date of a catalogue (ICRS, at rest) place, degrees.
  SkyPosition OfDate(const SkyPosition& j2000) const {
    double ri = 0, di = 0;
    eraAtciq(j2000.Ra * ERFA_DD2R, j2000.Dec * ERFA_DD2R, 0, 0, 0, 0, &astrom_, &ri, &di);
    return {eraAnp(ri - eo_) * ERFA_DR2D, di * ERFA_DR2D};
  }

  // The catalogue place whose apparent place of date is `ofDate`, degrees.
  SkyPosition CatalogueOf(const SkyPosition& ofDate) const {
    double rc = 0, dc = 0;
    eraAticq(eraAnp(ofDate.Ra * ERFA_DD2R + eo_), ofDate.Dec * ERFA_DD2R, &astrom_, &rc, &dc);
    return {eraAnp(rc) * ERFA_DR2D, dc * ERFA_DR2D};
  }

 private:
  mutable eraASTROM astrom_{};
  double eo_ = 0;
};

}  // namespace kestrava
