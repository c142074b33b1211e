#pragma once

#include <erfa.h>
#include <erfam.h>

#include <chrono>
#include <cmath>

#include "devices/frame_conversion.h"

namespace kestrava::testing {
namespace erfa_route {

constexpr double kHoursPerRadian = 12.0 / ERFA_DPI;

struct TwoPartDate {
  double Whole = 0;
  double Fraction = 0;
};

// Terrestrial Time of a UTC instant, as ERFA's two-part Julian date.
inline TwoPartDate TerrestrialTime(std::chrono::system_clock::time_point instant) {
  const double unixSeconds = std::chrono::duration<double>(instant.time_since_epoch()).count();
  const double unixDays = std::floor(unixSeconds / ERFA_DAYSEC);
  const TwoPartDate utc{2440587.5 + unixDays, (unixSeconds - unixDays * ERFA_DAYSEC) / ERFA_DAYSEC};
  TwoPartDate tai;
  TwoPartDate tt;
  eraUtctai(utc.Whole, utc.Fraction, &tai.Whole, &tai.Fraction);
  eraTaitt(tai.Whole, tai.Fraction, &tt.Whole, &tt.Fraction);
  return tt;
}

inline OfDatePosition ToOfDate(const J2000Place& j2000,
                               std::chrono::system_clock::time_point instant) {
  // TDB differs from TT by under 2 ms, far below what a mount resolves.
  const TwoPartDate tt = TerrestrialTime(instant);
  double cirsRa = 0;
  double cirsDec = 0;
  double equationOfOrigins = 0;
  eraAtci13(j2000.Ra * ERFA_DD2R, j2000.Dec * ERFA_DD2R, 0, 0, 0, 0, tt.Whole, tt.Fraction, &cirsRa,
            &cirsDec, &equationOfOrigins);
  return {eraAnp(cirsRa - equationOfOrigins) * kHoursPerRadian, cirsDec * ERFA_DR2D};
}

inline J2000Place ToJ2000(const OfDatePosition& ofDate,
                          std::chrono::system_clock::time_point instant) {
  const TwoPartDate tt = TerrestrialTime(instant);
  // One set-up gives both the equation of origins and the CIRS context.
  eraASTROM context;
  double equationOfOrigins = 0;
  eraApci13(tt.Whole, tt.Fraction, &context, &equationOfOrigins);
  double ra = 0;
  double dec = 0;
  eraAticq(eraAnp(ofDate.RaHours / kHoursPerRadian + equationOfOrigins), ofDate.DecDeg * ERFA_DD2R,
           &context, &ra, &dec);
  return {eraAnp(ra) * ERFA_DR2D, dec * ERFA_DR2D};
}

// Greenwich apparent sidereal time, IAU 2006/2000A, UT1 taken as UTC.
inline double GreenwichSiderealRad(std::chrono::system_clock::time_point instant) {
  const double unixSeconds = std::chrono::duration<double>(instant.time_since_epoch()).count();
  const TwoPartDate tt = TerrestrialTime(instant);
  return eraGst06a(2440587.5, unixSeconds / ERFA_DAYSEC, tt.Whole, tt.Fraction);
}

}  // namespace erfa_route

// The independent route the true frames are checked against: J2000 <-> apparent
// place of date through ERFA, ICRS to CIRS (light deflection, annual
// aberration, precession-nutation IAU 2006/2000A), then the equation of
// origins to the true equinox of date. Geocentric; UTC taken to TT with
// ERFA's leap-second table. Round trip better than 1 milliarcsecond.
inline FrameConversion ErfaFrameConversion() {
  return {erfa_route::ToOfDate, erfa_route::ToJ2000, erfa_route::GreenwichSiderealRad};
}

}  // namespace kestrava::testing
