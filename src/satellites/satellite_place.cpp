/*
 * Turns the propagator's TEME positions into what an observer sees: range, place above the
 * horizon, place of date and whether the Sun lights the satellite. LookAtSatellite gives the quick
 * geometric look, while PlaceOfSatellite also allows for light time and works from a
 * SightingFrame, which holds what depends only on observer and instant. Vectors are subtracted or
 * compared only within one frame, so each is first turned about the pole by sidereal time or the
 * equation of the equinoxes.
 */
#include "satellites/satellite_place.h"

#include <erfa.h>

#include <cmath>

#include "astro/delta_t.h"
#include "common/angles.h"

namespace kestrava {
namespace {

constexpr double kMjdZero = 2400000.5;
constexpr double kLightKmPerS = 299792.458;
constexpr double kKmPerAu = 149597870.7;
constexpr double kSunRadiusKm = 695700;
constexpr double kEarthEquatorialRadiusKm = 6378.137;

// The frame turned by angle about the pole: coordinates lose angle of longitude.
Vector3 TurnedAboutPole(const Vector3& v, double angle) {
  // A quarter turn takes (0, 1, 0) to (1, 0, 0): longitude 90 becomes 0. A negative angle undoes
  // the turn.
  const double c = std::cos(angle), s = std::sin(angle);
  return {c * v[0] + s * v[1], -s * v[0] + c * v[1], v[2]};
}

// The result is a full Julian date; callers take kMjdZero off again to give ERFA its two-part
// date.
double TtJdOf(double utcMjd) {
  return kMjdZero + utcMjd + DeltaTSeconds(DecimalYearOfMjd(utcMjd)) / 86400;
}

}  // namespace

EarthTurn EarthTurnAt(double utcMjd) {
  const double tt = TtJdOf(utcMjd);
  return {utcMjd, MeanSiderealRad(utcMjd), eraEqeq94(kMjdZero, tt - kMjdZero)};
}

Vector3 ObserverEarthFixedKm(const Observer& observer) {
  double xyz[3] = {0, 0, 0};
  // The 1 selects the WGS84 ellipsoid; longitude counts positive to the east, and ERFA answers in
  // metres.
  eraGd2gc(1, DegreesToRadians(observer.Longitude), DegreesToRadians(observer.Latitude),
           observer.ElevationMetres, xyz);
  return {xyz[0] / 1000, xyz[1] / 1000, xyz[2] / 1000};
}

Matrix3 EarthFixedToHorizon(const Observer& observer) {
  // The Greenwich meridian stands where the equinox stands in the equator's turn.
  return EquatorToHorizon(DegreesToRadians(observer.Longitude),
                          DegreesToRadians(observer.Latitude));
}

double MeanSiderealRad(double utcMjd) {
  // ERFA expects UT1 here. UTC stands in for it, and the two are kept within 0.9 s, under 14
  // arcseconds of turn.
  return eraGmst82(kMjdZero, utcMjd);
}

Vector3 TemeToEarthFixed(const Vector3& teme, double meanSiderealRad) {
  return TurnedAboutPole(teme, meanSiderealRad);
}

Vector3 EarthFixedToTeme(const Vector3& earthFixed, double meanSiderealRad) {
  return TurnedAboutPole(earthFixed, -meanSiderealRad);
}

Vector3 TemeToOfDate(const Vector3& teme, const EarthTurn& turn) {
  // TEME's x axis is the mean equinox on the true equator, the equation of
  // the equinoxes west of the true equinox.
  return TurnedAboutPole(teme, -turn.EquationOfEquinoxesRad);
}

Vector3 SunTemeKm(double utcMjd) {
  const double tt = TtJdOf(utcMjd);
  double heliocentric[2][3], barycentric[2][3], pn[3][3];
  eraEpv00(kMjdZero, tt - kMjdZero, heliocentric, barycentric);
  eraPnm00b(kMjdZero, tt - kMjdZero, pn);
  Vector3 sun{};
  // ERFA gives the Earth as seen from the Sun in au, so the sign is turned to point from the Earth
  // to the Sun. The matrix brings it to the true equator and equinox of date.
  for (int i = 0; i < 3; ++i)
    sun[i] = -(pn[i][0] * heliocentric[0][0] + pn[i][1] * heliocentric[0][1] +
               pn[i][2] * heliocentric[0][2]) * kKmPerAu;
  // The opposite turn to TemeToOfDate's, from the true equinox back to TEME's x axis.
  return TurnedAboutPole(sun, eraEqeq94(kMjdZero, tt - kMjdZero));
}

// Both vectors are geocentric, in km and in the same frame. Only the umbra of a spherical Earth
// counts as shadow, so a satellite in the penumbra is sunlit.
bool IsSunlit(const Vector3& satellite, const Vector3& sun) {
  const double sunDistance = Length(sun);
  const Vector3 toSun = Scaled(sun, 1 / sunDistance);
  // Negative on the side of the Earth away from the Sun; elsewhere no shadow can fall.
  const double along = Dot(satellite, toSun);
  if (along >= 0) return true;
  // The umbra narrows from the Earth's radius to its apex behind the Earth.
  const double halfAngle = std::asin((kSunRadiusKm - kEarthEquatorialRadiusKm) / sunDistance);
  const double apexKm = kEarthEquatorialRadiusKm / std::sin(halfAngle);
  // With the Sun at 1 au the apex lies about 1.384 million km out, so 7000 km behind the Earth the
  // umbra's radius is about 6346 km. Past the apex it turns negative, and the satellite is lit.
  const double umbraRadius = (apexKm + along) * std::tan(halfAngle);
  const double offAxis = Length(Minus(satellite, Scaled(toSun, along)));
  return umbraRadius <= 0 || offAxis >= umbraRadius;
}

SatelliteLook LookAtSatellite(const Sgp4Orbit& orbit, const Vector3& observerEarthFixedKm,
                              const Matrix3& earthFixedToHorizon, double utcMjd) {
  SatelliteLook look;
  const TemeState state = orbit.AtJd(kMjdZero, utcMjd);
  look.Fault = state.Fault;
  // After a fault the position, range and horizon place keep their initial values, so Fault must
  // be read first.
  if (state.Fault != Sgp4Fault::None) return look;
  look.TemeKm = state.PositionKm;
  const Vector3 earthFixed = TemeToEarthFixed(state.PositionKm, MeanSiderealRad(utcMjd));
  const Vector3 topocentric = Minus(earthFixed, observerEarthFixedKm);
  look.RangeKm = Length(topocentric);
  look.Horizon = HorizonPlaceOf(earthFixedToHorizon, Scaled(topocentric, 1 / look.RangeKm));
  return look;
}

// The costly terms, the Sun and the precession-nutation, are worked out here once, so one frame
// can serve many satellites at the same instant.
SightingFrame SightingFrameAt(const Observer& observer, double utcMjd) {
  SightingFrame frame;
  frame.UtcMjd = utcMjd;
  frame.Turn = EarthTurnAt(utcMjd);
  frame.ObserverTemeKm =
      EarthFixedToTeme(ObserverEarthFixedKm(observer), frame.Turn.MeanSiderealRad);
  frame.EarthFixedToHorizon = EarthFixedToHorizon(observer);
  frame.SunTemeKm = SunTemeKm(utcMjd);
  const double tt = TtJdOf(utcMjd);
  double pn[3][3];
  eraPnm00b(kMjdZero, tt - kMjdZero, pn);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) frame.IcrsToOfDate[i][j] = pn[i][j];
  return frame;
}

SatellitePlace PlaceOfSatellite(const Sgp4Orbit& orbit, const SightingFrame& frame) {
  SatellitePlace place;
  const double utcMjd = frame.UtcMjd;
  TemeState state = orbit.AtJd(kMjdZero, utcMjd);
  if (state.Fault == Sgp4Fault::None) {
    const double lightSeconds =
        Length(Minus(state.PositionKm, frame.ObserverTemeKm)) / kLightKmPerS;
    // The satellite is seen where it was when the light left it: at 1000 km that is 3.3 ms
    // earlier, some 25 m along a low orbit. This second propagation can fail too, so the fault is
    // taken after it.
    state = orbit.AtJd(kMjdZero, utcMjd - lightSeconds / 86400);
  }
  place.Fault = state.Fault;
  if (state.Fault != Sgp4Fault::None) return place;
  place.TemeKm = state.PositionKm;
  // The observer is where it is at the instant of seeing; the frame is the instant's.
  const Vector3 topocentric = Minus(state.PositionKm, frame.ObserverTemeKm);
  place.RangeKm = Length(topocentric);
  const Vector3 unit = Scaled(topocentric, 1 / place.RangeKm);
  place.Horizon =
      HorizonPlaceOf(frame.EarthFixedToHorizon, TemeToEarthFixed(unit, frame.Turn.MeanSiderealRad));
  place.OfDate = TemeToOfDate(unit, frame.Turn);
  place.Sunlit = IsSunlit(state.PositionKm, frame.SunTemeKm);
  return place;
}

// Builds a whole frame for a single satellite; for several at one instant, build the frame once
// and use the other overload.
SatellitePlace PlaceOfSatellite(const Sgp4Orbit& orbit, const Observer& observer, double utcMjd) {
  return PlaceOfSatellite(orbit, SightingFrameAt(observer, utcMjd));
}

}  // namespace kestrava
