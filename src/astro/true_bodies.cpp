#include "astro/true_bodies.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <functional>

#include "astro/body_brightness.h"
#include "astro/horizontal.h"
#include "astro/refraction.h"
#include "common/angles.h"

namespace kestrava {
namespace {

constexpr double kLightDaysPerAu = ERFA_AULT / ERFA_DAYSEC;
constexpr double kMetresPerAu = ERFA_DAU;
constexpr double kDeflectionLimit = 1e-6;
// Saturn's north pole (IAU WG 2015 at J2000: RA 40.589 deg, Dec 83.537 deg).
const Vector3 kSaturnPole = DirectionOf(DegreesToRadians(40.589), DegreesToRadians(83.537));

struct SlotOf {
  BodyNumber Slot;
  EphemerisBody Body;
};
constexpr SlotOf kPlanets[] = {
    {kMercury, EphemerisBody::Mercury}, {kVenus, EphemerisBody::Venus},
    {kMars, EphemerisBody::Mars},       {kJupiter, EphemerisBody::Jupiter},
    {kSaturn, EphemerisBody::Saturn},   {kUranus, EphemerisBody::Uranus},
    {kNeptune, EphemerisBody::Neptune}, {kPluto, EphemerisBody::Pluto},
};

TrueObserver ObserverAt(const ApparentFrame& frame, const Observer& observer) {
  double itrs[3];
  eraGd2gc(ERFA_WGS84, DegreesToRadians(observer.Longitude), DegreesToRadians(observer.Latitude),
           observer.ElevationMetres, itrs);
  // Turned by the apparent sidereal time onto the true equator of date...
  const double c = std::cos(frame.ApparentSiderealRad), s = std::sin(frame.ApparentSiderealRad);
  const Vector3 p = {c * itrs[0] - s * itrs[1], s * itrs[0] + c * itrs[1], itrs[2]};
  const double w = kEarthRotationRadPerSecond / ERFA_CMPS;
  const Vector3 v = {-w * p[1], w * p[0], 0};
  // ...and back to the ICRS axes.
  return {RotatedBack(frame.IcrsToOfDate, Scaled(p, 1 / kMetresPerAu)),
          RotatedBack(frame.IcrsToOfDate, v),
          EquatorToHorizon(frame.ApparentSiderealRad + DegreesToRadians(observer.Longitude),
                           DegreesToRadians(observer.Latitude))};
}

// The direction, on the true equator and equinox of date, in which light
// arriving along `natural` (ICRS unit vector) from a body at `helio` is seen
// by an observer moving at `velocityOverC`: the Sun's light bending (unless
// the body is the Sun), then aberration.
Vector3 SeenOfDate(const ApparentFrame& frame, const Vector3& natural, const Vector3& helio,
                   bool deflect, const Vector3& velocityOverC) {
  double p[3] = {natural[0], natural[1], natural[2]}, deflected[3] = {p[0], p[1], p[2]};
  double e[3] = {frame.SunToEarthUnit[0], frame.SunToEarthUnit[1], frame.SunToEarthUnit[2]};
  if (deflect) {
    const double helioAu = Length(helio);
    double q[3] = {helio[0] / helioAu, helio[1] / helioAu, helio[2] / helioAu};
    eraLd(1.0, p, q, e, frame.SunToEarthAu, kDeflectionLimit, deflected);
  }
  double v[3] = {velocityOverC[0], velocityOverC[1], velocityOverC[2]}, seen[3];
  const double inverseLorentz = std::sqrt(1 - Dot(velocityOverC, velocityOverC));
  eraAb(deflected, v, frame.SunToEarthAu, inverseLorentz, seen);
  return Rotated(frame.IcrsToOfDate, {seen[0], seen[1], seen[2]});
}

// The body's heliocentric place (ICRS, au) at ttJd; the Sun is the origin.
Vector3 Heliocentric(const Ephemeris& eph, BodyNumber slot, EphemerisBody body, double ttJd) {
  if (slot == kSun) return {0, 0, 0};
  if (slot == kMoon)
    return Plus(eph.PositionAu(EphemerisBody::Moon, ttJd),
                eph.PositionAu(EphemerisBody::Earth, ttJd));
  return eph.PositionAu(body, ttJd);
}

double EclipticLongitudeOfDate(const ApparentFrame& frame, const Vector3& ofDate) {
  const double c = std::cos(frame.TrueObliquityRad), s = std::sin(frame.TrueObliquityRad);
  return std::atan2(c * ofDate[1] + s * ofDate[2], ofDate[0]);
}

// The whole chain for one body; fills everything but the Moon's age.
TrueBody OneBody(const ApparentFrame& frame, const TrueObserver& where, const Ephemeris& eph,
                 BodyNumber slot, EphemerisBody body, Vector3& ofDateAu) {
  const SeenBody seen = SeeBody(
      frame, where, [&](double ttJd) { return Heliocentric(eph, slot, body, ttJd); },
      slot != kSun);
  TrueBody b = seen.Body;
  ofDateAu = Scaled(DirectionOf(b.Apparent), b.DistanceAu);
  if (slot != kSun) b.Illuminated = (1 + std::cos(DegreesToRadians(seen.PhaseDeg))) / 2;
  const Vector3 natural = DirectionOf(b.Astrometric);
  const double ringTilt = slot == kSaturn ? std::asin(-Dot(kSaturnPole, natural)) : 0;
  b.Magnitude = BodyMagnitude(slot, seen.SunDistanceAu, b.DistanceAu, seen.PhaseDeg, ringTilt);
  b.DiameterArcsec =
      2 * std::atan(BodyRadiusKm(slot) / (seen.ObserverDistanceAu * kKmPerAu)) * ERFA_DR2AS;
  return b;
}

}  // namespace

TrueObserver TrueObserverOf(const ApparentFrame& frame, const Observer& observer) {
  return ObserverAt(frame, observer);
}

SeenBody SeeBody(const ApparentFrame& frame, const TrueObserver& where,
                 const std::function<Vector3(double ttJd)>& heliocentricAt, bool deflect) {
  const Vector3& earth = frame.EarthHeliocentricAu;
  // Light time: where the body was when the light now arriving left it.
  Vector3 helio = heliocentricAt(frame.TtJd);
  Vector3 geo = Minus(helio, earth);
  // One correction suffices: the light time is then off by the body's radial
  // speed over c (1e-4) of itself, a few kilometres at Neptune.
  helio = heliocentricAt(frame.TtJd - Length(geo) * kLightDaysPerAu);
  geo = Minus(helio, earth);
  SeenBody seen;
  TrueBody& b = seen.Body;
  b.DistanceAu = Length(geo);
  const Vector3 natural = Scaled(geo, 1 / b.DistanceAu);
  b.Astrometric = PlaceOf<J2000Place>(natural);
  b.Apparent = PlaceOf<ApparentPlace>(
      SeenOfDate(frame, natural, helio, deflect, frame.EarthVelocityOverC));

  // From the observer: the parallax on the geometric place, then the light
  // bending and aberration for the observer's own velocity (the Earth's
  // orbit and its rotation) along that line of sight.
  const Vector3 topo = Minus(geo, where.PositionAu);
  seen.ObserverDistanceAu = Length(topo);
  const Vector3 ofDate = SeenOfDate(frame, Scaled(topo, 1 / seen.ObserverDistanceAu), helio,
                                    deflect, Plus(frame.EarthVelocityOverC, where.VelocityOverC));
  b.Topocentric = PlaceOf<TopocentricPlace>(ofDate);
  const HorizonPlace up = HorizonPlaceOf(where.Horizon, ofDate);
  b.AzimuthDeg = up.AzimuthDeg;
  b.AirlessAltitudeDeg = up.AltitudeDeg;
  b.AltitudeDeg = RefractedAltitudeDeg(b.AirlessAltitudeDeg);

  // The Sun-body-Earth angle, for the lit fraction and the brightness.
  seen.SunDistanceAu = Length(helio);
  if (seen.SunDistanceAu > 0) {
    const double cosPhase = Dot(helio, geo) / (seen.SunDistanceAu * b.DistanceAu);
    seen.PhaseDeg = RadiansToDegrees(std::acos(std::fmax(-1.0, std::fmin(1.0, cosPhase))));
  }
  seen.HeliocentricAu = helio;
  return seen;
}

TrueBodies ComputeTrueBodies(const ApparentFrame& frame, const Observer& observer,
                             const Ephemeris& ephemeris, std::optional<BodyNumber> only) {
  const TrueObserver where = ObserverAt(frame, observer);
  // The Moon's age takes the Sun's place as well.
  const auto wanted = [only](BodyNumber n) {
    return !only || *only == n || (*only == kMoon && n == kSun);
  };
  TrueBodies all;
  Vector3 sunOfDate, moonOfDate, ignored;
  if (wanted(kSun))
    all.Bodies[kSun] =
        OneBody(frame, where, ephemeris, kSun, EphemerisBody::Earth, sunOfDate);
  if (wanted(kMoon))
    all.Bodies[kMoon] =
        OneBody(frame, where, ephemeris, kMoon, EphemerisBody::Moon, moonOfDate);
  for (const SlotOf& p : kPlanets) {
    if (wanted(p.Slot))
      all.Bodies[p.Slot] =
          OneBody(frame, where, ephemeris, p.Slot, p.Body, ignored);
  }
  if (!wanted(kMoon)) return all;

  all.MoonElongationDeg = RadiansToDegrees(eraAnp(EclipticLongitudeOfDate(frame, moonOfDate) -
                                                  EclipticLongitudeOfDate(frame, sunOfDate)));
  return all;
}

TrueBodyPlaces PlacesOf(const TrueBody& b) {
  TrueBodyPlaces p;
  p.Apparent = {RadiansToDegrees(b.Apparent.RaRad), RadiansToDegrees(b.Apparent.DecRad)};
  p.Astrometric = b.Astrometric;
  p.Topocentric = {RadiansToDegrees(b.Topocentric.RaRad), RadiansToDegrees(b.Topocentric.DecRad)};
  p.Azimuth = b.AzimuthDeg;
  p.Altitude = b.AltitudeDeg;
  p.AirlessAltitude = b.AirlessAltitudeDeg;
  p.DistanceAu = b.DistanceAu;
  p.Magnitude = b.Magnitude;
  p.Illuminated = b.Illuminated;
  p.DiameterArcsec = b.DiameterArcsec;
  return p;
}

}  // namespace kestrava
