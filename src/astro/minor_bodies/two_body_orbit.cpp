#include "astro/minor_bodies/two_body_orbit.h"

#include <cmath>
#include <numbers>

#include "common/angles.h"

namespace kestrava {
namespace {

// Stumpff's functions C(z) = (1 - cos sqrt z) / z and
// S(z) = (sqrt z - sin sqrt z) / sqrt z^3, by their series near 0 where the
// closed forms lose their digits.
struct Stumpff {
  double C, S;
};

Stumpff StumpffOf(double z) {
  if (std::fabs(z) < 1e-3) {
    return {1.0 / 2 - z / 24 + z * z / 720 - z * z * z / 40320,
            1.0 / 6 - z / 120 + z * z / 5040 - z * z * z / 362880};
  }
  if (z > 0) {
    const double s = std::sqrt(z);
    return {(1 - std::cos(s)) / z, (s - std::sin(s)) / (s * z)};
  }
  const double s = std::sqrt(-z);
  return {(std::cosh(s) - 1) / -z, (std::sinh(s) - s) / (s * -z)};
}

}  // namespace

double UniversalAnomaly(double dtDays, double qAu, double alpha) {
  const double target = std::sqrt(kSunGm) * dtDays;
  const double beta = 1 - alpha * qAu;  // e
  // The time is an increasing function of chi (its derivative is the
  // distance), so a bracket and Newton's steps kept inside it always meet.
  const auto timeOf = [&](double chi, double& distance) {
    const Stumpff f = StumpffOf(alpha * chi * chi);
    distance = qAu + beta * chi * chi * f.C;
    return beta * chi * chi * chi * f.S + qAu * chi - target;
  };
  double lo = 0, hi = 0, distance = 0;
  double step = std::fabs(target) / qAu;
  if (step == 0) return 0;
  // The chi of a parabola is below |target| / q and above the cube root of
  // 6 |target| for any orbit; grow the bracket from the smaller.
  step = std::fmin(step, std::cbrt(6 * std::fabs(target) / std::fmax(beta, 1e-12)) + 1);
  const double sign = target > 0 ? 1 : -1;
  hi = sign * step;
  for (int i = 0; i < 200 && sign * timeOf(hi, distance) < 0; ++i) {
    lo = hi;
    hi *= 2;
  }
  if (sign < 0) std::swap(lo, hi);
  double chi = (lo + hi) / 2;
  for (int i = 0; i < 100; ++i) {
    const double residual = timeOf(chi, distance);
    if (residual == 0) break;
    if (residual > 0) hi = chi; else lo = chi;
    double next = chi - residual / distance;
    if (!(next > lo && next < hi)) next = (lo + hi) / 2;
    if (std::fabs(next - chi) <= 1e-15 * std::fmax(1.0, std::fabs(chi))) {
      chi = next;
      break;
    }
    chi = next;
  }
  return chi;
}

Vector3 HeliocentricEclipticAt(const ImportedOrbit& el, double ttJd) {
  const double q = el.PerihelionAu;
  const double alpha = (1 - el.Eccentricity) / q;
  double dt = ttJd - el.PerihelionJd;
  if (alpha > 0) {
    // A closed orbit repeats: the nearest perihelion keeps chi small.
    const double period = 2 * std::numbers::pi / (std::sqrt(kSunGm) * alpha * std::sqrt(alpha));
    dt = std::remainder(dt, period);
  }
  const double chi = UniversalAnomaly(dt, q, alpha);
  const Stumpff f = StumpffOf(alpha * chi * chi);
  // From the perihelion point and velocity by Lagrange's f and g.
  const double speed = std::sqrt(kSunGm * (1 + el.Eccentricity) / q);
  const double x = (1 - chi * chi * f.C / q) * q;
  const double y = (dt - chi * chi * chi * f.S / std::sqrt(kSunGm)) * speed;

  const double w = DegreesToRadians(el.PerihelionArgDeg), n = DegreesToRadians(el.NodeDeg),
               i = DegreesToRadians(el.InclinationDeg);
  const double cw = std::cos(w), sw = std::sin(w), cn = std::cos(n), sn = std::sin(n),
               ci = std::cos(i), si = std::sin(i);
  const Vector3 p = {cw * cn - sw * sn * ci, cw * sn + sw * cn * ci, sw * si};
  const Vector3 qv = {-sw * cn - cw * sn * ci, -sw * sn + cw * cn * ci, cw * si};
  return Plus(Scaled(p, x), Scaled(qv, y));
}

Vector3 HeliocentricIcrsAt(const ImportedOrbit& el, double ttJd) {
  // The obliquity of the ecliptic at J2000, 84381.406 arcseconds.
  const double obliquity = DegreesToRadians(84381.406 / 3600);
  const double c = std::cos(obliquity), s = std::sin(obliquity);
  const Vector3 e = HeliocentricEclipticAt(el, ttJd);
  return {e[0], c * e[1] - s * e[2], s * e[1] + c * e[2]};
}

}  // namespace kestrava
