#include "astro/apparent_frame.h"

#include <erfa.h>
#include <erfam.h>

#include "astro/delta_t.h"

namespace kestrava {

namespace {

// Planet masses over the Sun's (IAU 2009 system; the Earth with the Moon).
// Mercury and Mars move the Sun by under a centimetre per second, left out.
struct Pull {
  EphemerisBody Body;
  double Mass;
};
constexpr Pull kPulls[] = {
    {EphemerisBody::Venus, 1 / 408523.72},     {EphemerisBody::Earth, 1 / 328900.56},
    {EphemerisBody::Jupiter, 1 / 1047.348644}, {EphemerisBody::Saturn, 1 / 3497.9018},
    {EphemerisBody::Uranus, 1 / 22902.98},     {EphemerisBody::Neptune, 1 / 19412.26},
};

// The Sun's velocity about the barycentre (au/day, ICRS), within a few cm/s.
Vector3 SunBarycentricVelocity(const Ephemeris& eph, double ttJd) {
  Vector3 momentum{0, 0, 0};
  double mass = 1;
  for (const Pull& p : kPulls) {
    momentum = Plus(momentum, Scaled(eph.VelocityAuPerDay(p.Body, ttJd), p.Mass));
    mass += p.Mass;
  }
  return Scaled(momentum, -1 / mass);
}

}  // namespace

ApparentFrame MakeApparentFrame(double utcMjd, const Ephemeris& ephemeris) {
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

  f.EarthHeliocentricAu = ephemeris.PositionAu(EphemerisBody::Earth, f.TtJd);
  const Vector3 velocity = Plus(ephemeris.VelocityAuPerDay(EphemerisBody::Earth, f.TtJd),
                                SunBarycentricVelocity(ephemeris, f.TtJd));
  f.EarthVelocityOverC = Scaled(velocity, ERFA_AULT / ERFA_DAYSEC);
  f.InverseLorentz = std::sqrt(1 - Dot(f.EarthVelocityOverC, f.EarthVelocityOverC));
  f.SunToEarthAu = Length(f.EarthHeliocentricAu);
  f.SunToEarthUnit = Scaled(f.EarthHeliocentricAu, 1 / f.SunToEarthAu);
  return f;
}

}  // namespace kestrava
