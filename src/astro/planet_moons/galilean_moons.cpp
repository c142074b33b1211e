#include "astro/planet_moons/galilean_moons.h"

#include <cmath>

#include "common/angles.h"

namespace kestrava {
namespace {

double Sin(double degrees) {
  return std::sin(DegreesToRadians(degrees));
}
double Cos(double degrees) {
  return std::cos(DegreesToRadians(degrees));
}

}  // namespace

std::array<MoonOffset, 4> GalileanOffsets(double ttJd) {
  const double d = ttJd - 2451545.0;
  // Jupiter's and the Earth's mean anomalies and the great inequality.
  const double v = 172.74 + 0.00111588 * d;
  const double m = 357.529 + 0.9856003 * d;
  const double n = 20.020 + 0.0830853 * d + 0.329 * Sin(v);
  const double j = 66.115 + 0.9025179 * d - 0.329 * Sin(v);
  const double a = 1.915 * Sin(m) + 0.020 * Sin(2 * m);
  const double b = 5.555 * Sin(n) + 0.168 * Sin(2 * n);
  const double k = j + a - b;
  const double earthR = 1.00014 - 0.01671 * Cos(m) - 0.00014 * Cos(2 * m);
  const double jupiterR = 5.20872 - 0.25208 * Cos(n) - 0.00611 * Cos(2 * n);
  const double delta =
      std::sqrt(jupiterR * jupiterR + earthR * earthR - 2 * jupiterR * earthR * Cos(k));
  const double psi = RadiansToDegrees(std::asin(earthR / delta * Sin(k)));
  // Light takes delta / 173 days.
  const double t = d - delta / 173;
  double u[4] = {163.8069 + 203.4058646 * t + psi - b, 358.4140 + 101.2916335 * t + psi - b,
                 5.7176 + 50.2345180 * t + psi - b, 224.8092 + 21.4879800 * t + psi - b};
  const double g = 331.18 + 50.310482 * t, h = 87.45 + 21.569231 * t;
  const double u12 = 2 * (u[0] - u[1]), u23 = 2 * (u[1] - u[2]);
  u[0] += 0.473 * Sin(u12);
  u[1] += 1.065 * Sin(u23);
  u[2] += 0.165 * Sin(g);
  u[3] += 0.843 * Sin(h);
  const double r[4] = {5.9057 - 0.0244 * Cos(u12), 9.3966 - 0.0882 * Cos(u23),
                       14.9883 - 0.0216 * Cos(g), 26.3627 - 0.1939 * Cos(h)};
  // The Earth's jovicentric declination on Jupiter's equator.
  const double lambda = 34.35 + 0.083091 * d + 0.329 * Sin(v) + b;
  const double ds = 3.12 * Sin(lambda + 42.8);
  const double de = ds - 2.22 * Sin(psi) * Cos(lambda + 22) -
                    1.30 * (jupiterR - delta) / delta * Sin(lambda - 100.5);
  std::array<MoonOffset, 4> offsets;
  for (int i = 0; i < 4; ++i) offsets[i] = {r[i] * Sin(u[i]), -r[i] * Cos(u[i]) * Sin(de)};
  return offsets;
}

}  // namespace kestrava
