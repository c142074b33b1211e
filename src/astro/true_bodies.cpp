#include "astro/true_bodies.h"

#include <erfa.h>
#include <erfam.h>

#include <cassert>
#include <cmath>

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

// The observer's place and velocity (from the Earth's rotation) relative to
// the Earth's centre, on the ICRS axes: au, and over the speed of light.
struct ObserverMotion {
  Vector3 PositionAu;
  Vector3 VelocityOverC;
};

ObserverMotion ObserverAt(const ApparentFrame& frame, const Observer& observer) {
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
          RotatedBack(frame.IcrsToOfDate, v)};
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

// The places of a body at `helio` (ICRS, au, at the instant its light left
// it), `geo` from the Earth's centre: the chain after the light time, with
// the apparent place's unit vector in `ofDate`.
TrueBody PlacesOf(const ApparentFrame& frame, const ObserverMotion& where, const Matrix3& horizon,
                  const Vector3& helio, const Vector3& geo, bool deflect, Vector3& ofDate) {
  TrueBody b;
  b.DistanceAu = Length(geo);
  const Vector3 natural = Scaled(geo, 1 / b.DistanceAu);
  b.Astrometric = PlaceOf<J2000Place>(natural);
  ofDate = SeenOfDate(frame, natural, helio, deflect, frame.EarthVelocityOverC);
  b.Apparent = PlaceOf<ApparentPlace>(ofDate);

  // From the observer: the parallax on the geometric place, then the light
  // bending and aberration for the observer's own velocity (the Earth's
  // orbit and its rotation) along that line of sight.
  const Vector3 topo = Minus(geo, where.PositionAu);
  const Vector3 seen = SeenOfDate(frame, Unit(topo), helio, deflect,
                                  Plus(frame.EarthVelocityOverC, where.VelocityOverC));
  b.Topocentric = PlaceOf<TopocentricPlace>(seen);

  const HorizonPlace up = HorizonPlaceOf(horizon, seen);
  b.AzimuthDeg = up.AzimuthDeg;
  b.AirlessAltitudeDeg = up.AltitudeDeg;
  b.AltitudeDeg = RefractedAltitudeDeg(b.AirlessAltitudeDeg);
  return b;
}

// The TT Julian date at which the light now arriving left the body.
double LightLeftAt(const ApparentFrame& frame, const Ephemeris& eph, BodyNumber slot,
                   EphemerisBody body) {
  // One correction suffices: the light time is then off by the body's radial
  // speed over c (1e-4) of itself, a few kilometres at Neptune.
  const Vector3 geo = Minus(Heliocentric(eph, slot, body, frame.TtJd), frame.EarthHeliocentricAu);
  return frame.TtJd - Length(geo) * kLightDaysPerAu;
}

Matrix3 HorizonOf(const ApparentFrame& frame, const Observer& observer) {
  return EquatorToHorizon(frame.ApparentSiderealRad + DegreesToRadians(observer.Longitude),
                          DegreesToRadians(observer.Latitude));
}

// The whole chain for one body.
TrueBody OneBody(const ApparentFrame& frame, const ObserverMotion& where, const Matrix3& horizon,
                 const Ephemeris& eph, BodyNumber slot, EphemerisBody body, const Vector3& earth,
                 Vector3& ofDateAu) {
  // Light time: where the body was when the light now arriving left it.
  const Vector3 helio = Heliocentric(eph, slot, body, LightLeftAt(frame, eph, slot, body));
  const Vector3 geo = Minus(helio, earth);
  Vector3 ofDate;
  TrueBody b = PlacesOf(frame, where, horizon, helio, geo, slot != kSun, ofDate);
  ofDateAu = Scaled(ofDate, b.DistanceAu);
  const Vector3 natural = Scaled(geo, 1 / b.DistanceAu);
  const double topoAu = Length(Minus(geo, where.PositionAu));

  // Lit fraction and brightness from the Sun-body-Earth angle.
  const double sunAu = Length(helio);
  double phaseDeg = 0;
  if (slot != kSun) {
    const double cosPhase = Dot(helio, geo) / (sunAu * b.DistanceAu);
    phaseDeg = RadiansToDegrees(std::acos(std::fmax(-1.0, std::fmin(1.0, cosPhase))));
    b.Illuminated = (1 + std::cos(DegreesToRadians(phaseDeg))) / 2;
  }
  const double ringTilt = slot == kSaturn ? std::asin(-Dot(kSaturnPole, natural)) : 0;
  b.Magnitude = BodyMagnitude(slot, sunAu, b.DistanceAu, phaseDeg, ringTilt);
  b.DiameterArcsec = 2 * std::atan(BodyRadiusKm(slot) / (topoAu * kKmPerAu)) * ERFA_DR2AS;
  return b;
}

}  // namespace

TrueBodies ComputeTrueBodies(const ApparentFrame& frame, const Observer& observer,
                             const Ephemeris& ephemeris, std::optional<BodyNumber> only) {
  const ObserverMotion where = ObserverAt(frame, observer);
  const Matrix3 horizon = HorizonOf(frame, observer);
  const Vector3& earth = frame.EarthHeliocentricAu;
  // The Moon's elongation takes the Sun's place as well.
  const auto wanted = [only](BodyNumber n) {
    return !only || *only == n || (*only == kMoon && n == kSun);
  };
  TrueBodies all;
  Vector3 sunOfDate, moonOfDate, ignored;
  if (wanted(kSun))
    all.Bodies[kSun] =
        OneBody(frame, where, horizon, ephemeris, kSun, EphemerisBody::Earth, earth, sunOfDate);
  if (wanted(kMoon))
    all.Bodies[kMoon] =
        OneBody(frame, where, horizon, ephemeris, kMoon, EphemerisBody::Moon, earth, moonOfDate);
  for (const SlotOf& p : kPlanets) {
    if (wanted(p.Slot))
      all.Bodies[p.Slot] =
          OneBody(frame, where, horizon, ephemeris, p.Slot, p.Body, earth, ignored);
  }
  if (!wanted(kMoon)) return all;

  all.MoonElongationDeg = RadiansToDegrees(eraAnp(EclipticLongitudeOfDate(frame, moonOfDate) -
                                                  EclipticLongitudeOfDate(frame, sunOfDate)));
  return all;
}

EphemerisBody EphemerisBodyOf(BodyNumber planet) {
  for (const SlotOf& p : kPlanets) {
    if (p.Slot == planet) return p.Body;
  }
  return EphemerisBody::Earth;
}

double PlanetLightLeftAt(const ApparentFrame& frame, const Ephemeris& ephemeris,
                         BodyNumber planet) {
  return LightLeftAt(frame, ephemeris, planet, EphemerisBodyOf(planet));
}

void ComputeTrueBodiesNearPlanet(const ApparentFrame& frame, const Observer& observer,
                                 const Ephemeris& ephemeris, BodyNumber planet,
                                 double lightLeftTtJd, std::span<const Vector3> offsetsAu,
                                 std::span<TrueBody> bodies) {
  assert(offsetsAu.size() == bodies.size());
  const ObserverMotion where = ObserverAt(frame, observer);
  const Matrix3 horizon = HorizonOf(frame, observer);
  const Vector3 centre = ephemeris.PositionAu(EphemerisBodyOf(planet), lightLeftTtJd);
  for (size_t i = 0; i < bodies.size(); ++i) {
    const Vector3 helio = Plus(centre, offsetsAu[i]);
    Vector3 ofDate;
    bodies[i] = PlacesOf(frame, where, horizon, helio, Minus(helio, frame.EarthHeliocentricAu),
                         true, ofDate);
  }
}

}  // namespace kestrava
