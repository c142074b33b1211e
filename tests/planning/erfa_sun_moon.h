#pragma once

// The Sun and the Moon of date from ERFA (its Earth ephemeris and its Moon
// series, rotated to the true equator of date with IAU 2006/2000A and turned
// with the apparent sidereal time): a stand-in for the program's true-sky
// engine, good to a few seconds of arc, to measure the solver on real
// bodies. UT1 is taken as UTC and TT as UTC + 69.184 s (2026).

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <cmath>

#include "planning/fixed_place_sampler.h"
#include "planning/horizon_events.h"

namespace kestrava {

inline constexpr double kTtMinusUtDays = 69.184 / 86400;
inline constexpr double kMjdZeroJd = 2400000.5;
inline constexpr double kAuKm = 149597870.7;

// Altitude and hour angle of a geocentric GCRS direction for the place.
inline BodySample SampleDirection(double gcrs[3], double mjdUt, const ObserverPlace& place) {
  const double tt = mjdUt + kTtMinusUtDays;
  double npb[3][3], ofDate[3];
  eraPnm06a(kMjdZeroJd, tt, npb);
  eraRxp(npb, gcrs, ofDate);
  double ra, dec;
  eraC2s(ofDate, &ra, &dec);
  const double hourAngle =
      eraGst06a(kMjdZeroJd, mjdUt, kMjdZeroJd, tt) + place.LongitudeDeg * ERFA_DD2R - ra;
  const double lat = place.LatitudeDeg * ERFA_DD2R;
  const double sinAlt =
      std::sin(lat) * std::sin(dec) + std::cos(lat) * std::cos(dec) * std::cos(hourAngle);
  BodySample s;
  s.AltitudeDeg = std::asin(std::clamp(sinAlt, -1.0, 1.0)) * ERFA_DR2D;
  s.HourAngleDeg = hourAngle * ERFA_DR2D;
  return s;
}

inline BodySampler ErfaSun(const ObserverPlace& place) {
  return [place](double mjdUt) {
    double heliocentric[2][3], barycentric[2][3];
    eraEpv00(kMjdZeroJd, mjdUt + kTtMinusUtDays, heliocentric, barycentric);
    double sun[3];
    for (int i = 0; i < 3; ++i) sun[i] = -heliocentric[0][i];
    BodySample s = SampleDirection(sun, mjdUt, place);
    s.SemiDiameterDeg = std::asin(695700.0 / (eraPm(sun) * kAuKm)) * ERFA_DR2D;
    return s;
  };
}

inline BodySampler ErfaMoon(const ObserverPlace& place) {
  return [place](double mjdUt) {
    double pv[2][3];
    eraMoon98(kMjdZeroJd, mjdUt + kTtMinusUtDays, pv);
    BodySample s = SampleDirection(pv[0], mjdUt, place);
    const double km = eraPm(pv[0]) * kAuKm;
    s.SemiDiameterDeg = std::asin(1737.4 / km) * ERFA_DR2D;
    s.HorizontalParallaxDeg = std::asin(6378.137 / km) * ERFA_DR2D;
    return s;
  };
}

}  // namespace kestrava
