/*
 * Supplies the two halves of an elliptical position: the orbit's axes as equatorial vectors, and
 * the eccentric anomaly's sine and cosine. A caller scales P by a(cos E - e) and Q by b sin E and
 * adds them.
 */
#include "astro/orbit_geometry.h"

#include <cmath>

#include "astro/constants.h"

namespace kestrava {

// With all three angles zero, P is (1, 0, 0) and Q is (0, ce, se): the obliquity turns the
// ecliptic about x.
OrbitOrientation OrbitVectors(double argPerihelion, double node, double inclination) {
  const double sw = std::sin(argPerihelion), cw = std::cos(argPerihelion);
  const double sn = std::sin(node), cn = std::cos(node);
  const double si = std::sin(inclination), ci = std::cos(inclination);
  const double ce = CosObliquity, se = SinObliquity;
  OrbitOrientation o;
  o.P = {cn * cw - sw * ci * sn,  //
         sw * (ci * cn * ce) + cw * (sn * ce) - sw * (si * se),
         sw * (si * ce) + sw * (ci * cn * se) + cw * (sn * se)};
  o.Q = {-sw * cn - cw * ci * sn,  //
         cw * (ci * cn * ce) - sw * (sn * ce) - cw * (si * se),
         cw * (si * ce) + cw * (ci * cn * se) - sw * (sn * se)};
  return o;
}

// Needs 0 <= e < 1, since convergence is the loop's sole exit.
KeplerSolution SolveKepler(double e, double meanAnomaly) {
  // x is E - M; each step shrinks its error by a factor of at most e.
  KeplerSolution k;
  double x = 0;
  double next = 0;
  for (;;) {
    next = e * std::sin(x + meanAnomaly);
    ++k.Evaluations;
    if (std::abs(next - x) <= 0.00001) break;
    x = next;
  }
  const double eccentricAnomaly = next + meanAnomaly;
  k.SinE = std::sin(eccentricAnomaly);
  k.CosE = std::cos(eccentricAnomaly);
  k.CosEMinusE = k.CosE - e;
  return k;
}

}  // namespace kestrava
