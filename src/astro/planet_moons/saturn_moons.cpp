/*
 * Computes where eight moons of Saturn stand around the planet at one instant, from trigonometric
 * series, with nothing kept between calls. One set of times and slowly moving angles is worked out
 * first and shared by the moon functions, which give orbits referred to Saturn's equator. The four
 * inner moons are written on that plane directly, while the outer four build elements on the
 * ecliptic and convert them in a common step. The public function then turns the orbits into
 * vectors and tilts them from the equator to the ecliptic of B1950.0. Angles pass between the
 * functions in degrees and distances in Saturn radii.
 */
#include "astro/planet_moons/saturn_moons.h"

#include <cmath>

#include "astro/planet_moons/moon_geometry.h"

namespace kestrava {

namespace {

constexpr auto Sin = SinDeg;
constexpr auto Cos = CosDeg;

// Keeps the signs of both arguments, so the result covers -180 to 180 degrees. The conversion to
// Saturn's equator needs the full circle to put an orbit's node on the right side.
double Atan2Deg(double y, double x) { return std::atan2(y, x) * kDegreesPerRadian; }

// Saturn's equator of B1950.0 on the ecliptic: inclination and node, degrees.
constexpr double kEquatorInclination = 28.0817;
constexpr double kEquatorNode = 168.8112;

// A moon's orbit at one instant: true longitude, inclination and node
// (degrees) on Saturn's equator, distance in Saturn radii.
struct Orbit {
  // The braced returns below fill the fields in this order, so the distance comes second, before
  // the inclination. Longitude runs to the orbit's node first and then along the orbit, so
  // Longitude - Node is the moon's arc from that node.
  double Longitude = 0;
  double Radius = 0;
  double Inclination = 0;
  double Node = 0;
};

// The times and the long-period arguments the moons share.
struct Times {
  // t1, t4, t6 and t10 are days from four different epochs; t2, t5, t8 and t9 are Julian years, t7
  // and t11 Julian centuries, and t3 is a year number. A rate fits only the time it was written
  // for.
  double t1, t2, t3, t4, t5, t6, t7, t8, t9, t10, t11;
  double W0, W1, W2, W3, W4, W5, W6, W7, W8;
  double e1;
};

Times TimesAt(double jd) {
  Times q;
  q.t1 = jd - 2411093.0;
  q.t2 = q.t1 / 365.25;
  q.t3 = (jd - 2433282.423) / 365.25 + 1950;
  q.t4 = jd - 2411368.0;
  q.t5 = q.t4 / 365.25;
  q.t6 = jd - 2415020.0;
  q.t7 = q.t6 / 36525;
  q.t8 = q.t6 / 365.25;
  q.t9 = (jd - 2442000.5) / 365.25;
  q.t10 = jd - 2409786.0;
  q.t11 = q.t10 / 36525;
  // At jd 2433282.423 t3 is 1950, so W0 is 5.095 * 83.61 = 425.99 degrees. Whole turns are left
  // in, since only sines and cosines of it are taken.
  q.W0 = 5.095 * (q.t3 - 1866.39);
  q.W1 = 74.4 + 32.39 * q.t2;
  q.W2 = 134.3 + 92.62 * q.t2;
  q.W3 = 42.0 - 0.5118 * q.t5;
  q.W4 = 276.59 + 0.5118 * q.t5;
  q.W5 = 267.2635 + 1222.1136 * q.t7;
  q.W6 = 175.4762 + 1221.5515 * q.t7;
  q.W7 = 2.4891 + 0.002435 * q.t7;
  q.W8 = 113.35 - 0.2597 * q.t7;
  q.e1 = 0.05589 - 0.000346 * q.t7;
  return q;
}

// L is the mean longitude with its slow swings, M the angle from the perisaturnium and C the
// correction from mean to true motion. M has to come from the already corrected L, or the ellipse
// would be out of step with the moon. The distance runs from 3.06879 / 1.01905 = 3.011 radii at
// the perisaturnium to 3.06879 / 0.98095 = 3.128 opposite it.
Orbit Mimas(const Times& q) {
  const double L = 127.64 + 381.994497 * q.t1 - 43.57 * Sin(q.W0) - 0.72 * Sin(3 * q.W0) -
                   0.02144 * Sin(5 * q.W0);
  const double M = L - (106.1 + 365.549 * q.t2);
  const double C = 2.18287 * Sin(M) + 0.025988 * Sin(2 * M) + 0.00043 * Sin(3 * M);
  return {L + C, 3.06879 / (1 + 0.01905 * Cos(M + C)), 1.563, 54.5 - 365.072 * q.t2};
}

Orbit Enceladus(const Times& q) {
  const double L = 200.317 + 262.7319002 * q.t1 + 0.25667 * Sin(q.W1) + 0.20883 * Sin(q.W2);
  const double M = L - (309.107 + 123.44121 * q.t2);
  const double C = 0.55577 * Sin(M) + 0.00168 * Sin(2 * M);
  return {L + C, 3.94118 / (1 + 0.00485 * Cos(M + C)), 0.0262, 348.0 - 151.95 * q.t2};
}

Orbit Tethys(const Times& q) {
  // W0 moves Tethys and Mimas in opposite senses: plus 2.063 degrees here against minus 43.57
  // there.
  const double L = 285.306 + 190.69791226 * q.t1 + 2.063 * Sin(q.W0) + 0.03409 * Sin(3 * q.W0) +
                   0.001015 * Sin(5 * q.W0);
  // The orbit is taken as a circle, so there is no correction to the longitude and the distance is
  // constant.
  return {L, 4.880998, 1.0976, 111.33 - 72.2441 * q.t2};
}

Orbit Dione(const Times& q) {
  // W1 and W2 are the arguments used for Enceladus, here with the opposite sign.
  const double L = 254.712 + 131.53493193 * q.t1 - 0.0215 * Sin(q.W1) - 0.01733 * Sin(q.W2);
  const double M = L - (174.8 + 30.82 * q.t2);
  const double C = 0.24717 * Sin(M) + 0.00033 * Sin(2 * M);
  return {L + C, 6.24871 / (1 + 0.002157 * Cos(M + C)), 0.0139, 232.0 - 30.27 * q.t2};
}

// The outer moons' orbits are given by elements on the ecliptic of B1950.0:
// mean longitude, perisaturnium, eccentricity, semi-major axis, node and
// inclination (degrees, radii); this is their orbit on Saturn's equator.
Orbit FromEclipticElements(double meanLongitude, double perisaturnium, double e, double a,
                           double node, double inclination) {
  const double M = meanLongitude - perisaturnium;
  const double e2 = e * e, e3 = e2 * e, e4 = e2 * e2, e5 = e4 * e;
  // The equation of the centre as a series in the eccentricity up to its fifth power. The sum is
  // in radians and must become degrees before it joins the longitudes. At an eccentricity of 0.13,
  // near Hyperion's largest, the last term still reaches about 0.0024 degrees.
  const double C = ((2 * e - 0.25 * e3 + 0.0520833333 * e5) * Sin(M) +
                    (1.25 * e2 - 0.458333333 * e4) * Sin(2 * M) +
                    (1.083333333 * e3 - 0.671875 * e5) * Sin(3 * M) +
                    1.072917 * e4 * Sin(4 * M) + 1.142708 * e5 * Sin(5 * M)) *
                   kDegreesPerRadian;
  // From here a spherical triangle between the ecliptic, Saturn's equator and the orbit is solved.
  // u is the arc along the equator from its ecliptic node to the orbit's node on it, psi the arc
  // along the orbit between its two nodes. With g = 0 and an inclination of 18.4602, a1 is 0 and
  // a2 is the sine of 18.4602 - 28.0817, so u and psi are both 180 and the new inclination is
  // 9.6215.
  const double g = node - kEquatorNode;
  const double a1 = Sin(inclination) * Sin(g);
  const double a2 = CosDeg(kEquatorInclination) * Sin(inclination) * Cos(g) -
                    SinDeg(kEquatorInclination) * Cos(inclination);
  const double u = Atan2Deg(a1, a2);
  const double h = CosDeg(kEquatorInclination) * Sin(inclination) -
                   SinDeg(kEquatorInclination) * Cos(inclination) * Cos(g);
  const double psi = Atan2Deg(SinDeg(kEquatorInclination) * Sin(g), h);
  // u stands in both the longitude and the node and cancels in their difference, leaving the arc
  // from the ecliptic node less psi.
  return {meanLongitude + C + u - g - psi, a * (1 - e2) / (1 + e * Cos(M + C)),
          std::asin(std::hypot(a1, a2)) * kDegreesPerRadian, kEquatorNode + u};
}

Orbit Rhea(const Times& q) {
  const double pp = 342.7 + 10.057 * q.t2;
  // The eccentricity and perisaturnium are added as a vector of two parts, 0.000265 and 0.001
  // long, so the eccentricity stays between 0.000735 and 0.001265 while the direction may swing
  // widely.
  const double a1 = 0.000265 * Sin(pp) + 0.001 * Sin(q.W4);
  const double a2 = 0.000265 * Cos(pp) + 0.001 * Cos(q.W4);
  const double N = 345.0 - 10.057 * q.t2;
  const double lambda = 359.244 + 79.6900472 * q.t1 + 0.086754 * Sin(N);
  const double i = 28.0362 + 0.346898 * Cos(N) + 0.0193 * Cos(q.W3);
  const double node = 168.8034 + 0.736936 * Sin(N) + 0.041 * Sin(q.W3);
  return FromEclipticElements(lambda, Atan2Deg(a1, a2), std::hypot(a1, a2), 8.725924, node, i);
}

Orbit Titan(const Times& q) {
  const double L = 261.1582 + 22.57697855 * q.t4 + 0.074025 * Sin(q.W3);
  const double i0 = 27.45141 + 0.295999 * Cos(q.W3);
  const double node0 = 168.66925 + 0.628808 * Sin(q.W3);
  // The same triangle as in FromEclipticElements, with a plane of inclination W7 and node W8 in
  // place of the equator: psi is the arc along Titan's orbit and s the sine of the angle between
  // the planes.
  const double a1 = Sin(q.W7) * Sin(node0 - q.W8);
  const double a2 = Cos(q.W7) * Sin(i0) - Sin(q.W7) * Cos(i0) * Cos(node0 - q.W8);
  constexpr double g0 = 102.8623;
  const double psi = Atan2Deg(a1, a2);
  const double s = std::hypot(a1, a2);
  // The perisaturnium and its argument depend on each other: three steps
  // settle them.
  double g = q.W4 - node0 - psi;
  // The coupling is weak: a change in g comes back at most 2 * 0.37515 / 57.3 = 0.013 times as
  // large. The first guess is within 0.54 degrees, so three steps leave about a millionth of a
  // degree.
  double peri = 0;
  for (int step = 0; step < 3; ++step) {
    peri = q.W4 + 0.37515 * (Sin(2 * g) - Sin(2 * g0));
    g = peri - node0 - psi;
  }
  const double e0 = 0.029092 + 0.00019048 * (Cos(2 * g) - Cos(2 * g0));
  const double qq = 2 * (q.W5 - peri);
  const double b1 = Sin(i0) * Sin(node0 - q.W8);
  const double b2 = Cos(q.W7) * Sin(i0) * Cos(node0 - q.W8) - Sin(q.W7) * Cos(i0);
  // The node of Titan's orbit on the W7, W8 plane, counted from the ecliptic's equinox by adding
  // W8 back.
  const double theta = Atan2Deg(b1, b2) + q.W8;
  const double e = e0 + 0.002778797 * e0 * Cos(qq);
  const double p = peri + 0.159215 * Sin(qq);
  const double u = 2 * q.W5 - 2 * theta + psi;
  const double h = 0.9375 * e0 * e0 * Sin(qq) + 0.1875 * s * s * Sin(2 * (q.W5 - theta));
  const double lambda =
      L - 0.254744 * (q.e1 * Sin(q.W6) + 0.75 * q.e1 * q.e1 * Sin(2 * q.W6) + h);
  const double i = i0 + 0.031843 * s * Cos(u);
  // A sideways shift of the orbit's pole moves the node by that shift over the sine of the
  // inclination; i0 stays between 27.15 and 27.75 degrees, so the divisor is never near zero.
  const double node = node0 + 0.031843 * s * Sin(u) / Sin(i0);
  return FromEclipticElements(lambda, p, e, 20.216193, node, i);
}

Orbit Hyperion(const Times& q) {
  const double eta = 92.39 + 0.5621071 * q.t6;
  const double zeta = 148.19 - 19.18 * q.t8;
  const double theta = 184.8 - 35.41 * q.t9;
  const double theta1 = theta - 7.5;
  const double as = 176.0 + 12.22 * q.t8;
  const double bs = 8.0 + 24.44 * q.t8;
  const double cs = bs + 5.0;
  // This is the steadily turning part; the terms in zeta below swing the perisaturnium by almost
  // 13 degrees more, and phi is built from the steady part alone.
  const double peri = 69.898 - 18.67088 * q.t8;
  const double phi = 2 * (peri - q.W5);
  const double chi = 94.9 - 2.292 * q.t8;
  const double a = 24.50601 - 0.08686 * Cos(eta) - 0.00166 * Cos(zeta + eta) +
                   0.00175 * Cos(zeta - eta);
  const double e = 0.103458 - 0.004099 * Cos(eta) - 0.000167 * Cos(zeta + eta) +
                   0.000235 * Cos(zeta - eta) + 0.02303 * Cos(zeta) - 0.00212 * Cos(2 * zeta) +
                   0.000151 * Cos(3 * zeta) + 0.00013 * Cos(phi);
  const double p = peri + 0.15648 * Sin(chi) - 0.4457 * Sin(eta) - 0.2657 * Sin(zeta + eta) -
                   0.3573 * Sin(zeta - eta) - 12.872 * Sin(zeta) + 1.668 * Sin(2 * zeta) -
                   0.2419 * Sin(3 * zeta) - 0.07 * Sin(phi);
  const double lambda = 177.047 + 16.91993829 * q.t6 + 0.15648 * Sin(chi) + 9.142 * Sin(eta) +
                        0.007 * Sin(2 * eta) - 0.014 * Sin(3 * eta) + 0.2275 * Sin(zeta + eta) +
                        0.2112 * Sin(zeta - eta) - 0.26 * Sin(zeta) - 0.0098 * Sin(2 * zeta) -
                        0.013 * Sin(as) + 0.017 * Sin(bs) - 0.0303 * Sin(phi);
  const double i = 27.3347 + 0.6434886 * Cos(chi) + 0.315 * Cos(q.W3) + 0.018 * Cos(theta) -
                   0.018 * Cos(cs);
  const double node = 168.6812 + 1.40136 * Cos(chi) + 0.68599 * Sin(q.W3) - 0.0392 * Sin(cs) +
                      0.0366 * Sin(theta1);
  return FromEclipticElements(lambda, p, e, a, node, i);
}

Orbit Iapetus(const Times& q) {
  // Titan's mean longitude without its W3 term, needed because Titan disturbs Iapetus through lT
  // and gT.
  const double L = 261.1582 + 22.57697855 * q.t4;
  const double peri1 = 91.796 + 0.562 * q.t7;
  const double psi = 4.367 - 0.195 * q.t7;
  const double theta = 146.819 - 3.198 * q.t7;
  const double phi = 60.47 + 1.521 * q.t7;
  const double Phi = 205.055 - 2.091 * q.t7;
  const double e0 = 0.028298 + 0.001156 * q.t11;
  const double peri0 = 352.91 + 11.71 * q.t11;
  const double mu = 76.3852 + 4.53795125 * q.t10;
  const double T = q.t11;
  const double i0 = 18.4602 + T * (-0.9518 + T * (-0.072 + T * 0.0054));
  const double node0 = 143.198 + T * (-3.919 + T * (0.116 + T * 0.008));
  const double l = mu - peri0;
  // g and g1 are the same argument of perisaturnium counted from two different origins, psi and
  // phi; terms with ls and gs go with g, those with lT and gT with g1.
  const double g = peri0 - node0 - psi;
  const double g1 = peri0 - node0 - phi;
  const double ls = q.W5 - peri1;
  const double gs = peri1 - theta;
  const double lT = L - q.W4;
  const double gT = q.W4 - Phi;
  const double u1 = 2 * (l + g - ls - gs);
  const double u2 = l + g1 - lT - gT;
  const double u3 = l + 2 * (g - ls - gs);
  const double u4 = lT + gT - g1;
  const double u5 = 2 * (ls + gs);
  const double a = 58.935028 + 0.004638 * Cos(u1) + 0.058222 * Cos(u2);
  const double e = e0 - 0.0014097 * Cos(g1 - gT) + 0.0003733 * Cos(u5 - 2 * g) +
                   0.000118 * Cos(u3) + 0.0002408 * Cos(l) + 0.0002849 * Cos(l + u2) +
                   0.000619 * Cos(u4);
  const double w = 0.08077 * Sin(g1 - gT) + 0.02139 * Sin(u5 - 2 * g) - 0.00676 * Sin(u3) +
                   0.0138 * Sin(l) + 0.01632 * Sin(l + u2) + 0.03547 * Sin(u4);
  // w is the shift already multiplied by the eccentricity, so it is divided out here: 0.08077 /
  // 0.028298 makes 2.85 degrees. Likewise w1 is divided by the sine of i0 for the node.
  const double p = peri0 + w / e0;
  const double lambda = mu - 0.04299 * Sin(u2) - 0.00789 * Sin(u1) - 0.06312 * Sin(ls) -
                        0.00295 * Sin(2 * ls) - 0.02231 * Sin(u5) + 0.0065 * Sin(u5 + psi);
  const double five = l + g1 + lT + gT + phi;
  const double i = i0 + 0.04204 * Cos(u5 + psi) + 0.00235 * Cos(five) + 0.0036 * Cos(u2 + phi);
  const double w1 = 0.04204 * Sin(u5 + psi) + 0.00235 * Sin(five) + 0.00358 * Sin(u2 + phi);
  return FromEclipticElements(lambda, p, e, a, node0 + w1 / Sin(i0), i);
}

}  // namespace

std::array<Vector3, kSaturnMoonCount> SaturnMoonsFromSaturn(double ttJd) {
  const Times q = TimesAt(ttJd);
  // The order is the numbering callers index by, 0 for Mimas to 7 for Iapetus.
  const Orbit orbits[kSaturnMoonCount] = {Mimas(q),  Enceladus(q), Tethys(q),   Dione(q),
                                          Rhea(q),   Titan(q),     Hyperion(q), Iapetus(q)};
  std::array<Vector3, kSaturnMoonCount> places{};
  for (int j = 0; j < kSaturnMoonCount; ++j) {
    const Orbit& o = orbits[j];
    const double u = o.Longitude - o.Node;
    const double w = o.Node - kEquatorNode;
    // Here x points to the equator's ascending node on the ecliptic and z to the equator's pole.
    const Vector3 onEquator = {
        o.Radius * (Cos(u) * Cos(w) - Sin(u) * Cos(o.Inclination) * Sin(w)),
        o.Radius * (Sin(u) * Cos(w) * Cos(o.Inclination) + Cos(u) * Sin(w)),
        o.Radius * Sin(u) * Sin(o.Inclination)};
    // The tilt must come first, while x still lies along the line of nodes. A moon at u = 0 and w
    // = 0 is untouched by it and ends at ecliptic longitude 168.8112.
    places[j] = TurnedAboutZ(TurnedAboutX(onEquator, kEquatorInclination), kEquatorNode);
  }
  return places;
}

}  // namespace kestrava
