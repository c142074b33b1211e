/*
 * Computes where Jupiter's four large moons stand around the planet at one instant, as vectors in
 * Jupiter radii. GalileanMoonsFromJupiter turns the date into linear arguments, sums trigonometric
 * series for each moon's longitude, latitude and distance, and then rotates the result from
 * Jupiter's equator to the ecliptic of date. The longitude corrections have to come first, because
 * the latitude series takes the corrected longitudes as input, while the distances need only the
 * mean arguments. Angles are in degrees throughout and are not reduced to one turn. The functions
 * share no state: everything passes through Arguments and four-element arrays indexed 0 to 3 from
 * Io to Callisto.
 */
#include "astro/planet_moons/galilean_moons.h"

#include <cmath>

#include "astro/planet_moons/moon_geometry.h"

namespace kestrava {

namespace {

constexpr auto Sin = SinDeg;
constexpr auto Cos = CosDeg;

// The arguments of the series, degrees, at t days after JDE 2443000.5.
struct Arguments {
  // The order of these 17 members matters: the series functions unpack the struct by position with
  // structured bindings. All are doubles, so swapping two of them would still compile and would
  // silently feed the wrong angle into every series.
  double l1, l2, l3, l4;      // mean longitudes
  double pi1, pi2, pi3, pi4;  // longitudes of the perijoves
  double w1, w2, w3, w4;      // longitudes of the nodes on Jupiter's equator
  double phi;                 // the great inequality's libration argument
  double psi;                 // longitude of the node of Jupiter's equator
  double g, gs;               // mean anomalies of Jupiter and Saturn
  double pij;                 // longitude of Jupiter's perihelion
};

// Each argument is a value at the epoch plus a daily rate, and t may be negative. Nothing is
// reduced, since sine and cosine repeat: l1 is about 1738817 degrees at JD 2451545, where t =
// 8544.5.
Arguments ArgumentsAt(double t) {
  Arguments a;
  // The first three mean longitudes are locked together: l1 - 3*l2 + 2*l3 stays at -180 degrees.
  // At t = 0 it is 106.07719 - 527.19483 + 241.11766 = -179.99998, and the three rates cancel to
  // about 1e-9 degrees a day. Editing one constant alone would break this relation.
  a.l1 = 106.07719 + 203.48895579 * t;
  a.l2 = 175.73161 + 101.374724735 * t;
  a.l3 = 120.55883 + 50.317609207 * t;
  a.l4 = 84.44459 + 21.571071177 * t;
  a.pi1 = 97.0881 + 0.16138586 * t;
  a.pi2 = 154.8663 + 0.04726307 * t;
  a.pi3 = 188.184 + 0.00712734 * t;
  a.pi4 = 335.2868 + 0.00184 * t;
  // The nodes run backwards while the perijoves above advance. w1 loses 0.1328 degrees a day,
  // which takes it once round in about 2711 days.
  a.w1 = 312.3346 - 0.13279386 * t;
  a.w2 = 100.4411 - 0.03263064 * t;
  a.w3 = 119.1942 - 0.00717703 * t;
  a.w4 = 322.6186 - 0.00175934 * t;
  // A slow correction to Jupiter's mean anomaly, never larger than 0.36472 degrees. At t = 0 it is
  // about 0.0928 + 0.0195 = 0.112, which makes g about 30.350.
  const double libration = 0.33033 * Sin(163.679 + 0.0010512 * t) + 0.03439 * Sin(34.486 - 0.0161731 * t);
  a.phi = 199.6766 + 0.1737919 * t;
  a.psi = 316.5182 - 0.00000208 * t;
  a.g = 30.23756 + 0.0830925701 * t + libration;
  a.gs = 31.97853 + 0.0334597339 * t;
  a.pij = 13.469942;
  return a;
}

// The periodic terms of each moon's longitude, degrees.
std::array<double, 4> LongitudeTerms(const Arguments& a) {
  // The bindings follow the member order of Arguments, not its names: p1 to p4 are the perijoves,
  // G and Gs the two mean anomalies, and P, the last, is pij.
  const auto& [l1, l2, l3, l4, p1, p2, p3, p4, w1, w2, w3, w4, phi, psi, G, Gs, P] = a;
  // The leading term follows twice the angle between Io and Europa. That angle opens at 203.489 -
  // 101.375 = 102.114 degrees a day, so the term repeats about every 1.763 days and moves Io by up
  // to 0.47 degrees.
  const double s1 =
      0.47259 * Sin(2 * (l1 - l2)) - 0.03478 * Sin(p3 - p4) + 0.01081 * Sin(l2 - 2 * l3 + p3) +
      0.00738 * Sin(phi) + 0.00713 * Sin(l2 - 2 * l3 + p2) -
      0.00674 * Sin(p1 + p3 - 2 * P - 2 * G) + 0.00666 * Sin(l2 - 2 * l3 + p4) +
      0.00445 * Sin(l1 - p3) - 0.00354 * Sin(l1 - l2) - 0.00317 * Sin(2 * psi - 2 * P) +
      0.00265 * Sin(l1 - p4) - 0.00186 * Sin(G) + 0.00162 * Sin(p2 - p3) +
      0.00158 * Sin(4 * (l1 - l2)) - 0.00155 * Sin(l1 - l3) -
      0.00138 * Sin(psi + w3 - 2 * P - 2 * G) - 0.00115 * Sin(2 * (l1 - 2 * l2 + w2)) +
      0.00089 * Sin(p2 - p4) + 0.00085 * Sin(l1 + p3 - 2 * P - 2 * G) +
      0.00083 * Sin(w2 - w3) + 0.00053 * Sin(psi - w2);
  // Europa's main term depends on its angle from Ganymede in the same way, with a period of about
  // 3.53 days. It is the largest single coefficient in the four series, a little over one degree.
  const double s2 =
      1.06476 * Sin(2 * (l2 - l3)) + 0.04256 * Sin(l1 - 2 * l2 + p3) + 0.03581 * Sin(l2 - p3) +
      0.02395 * Sin(l1 - 2 * l2 + p4) + 0.01984 * Sin(l2 - p4) - 0.01778 * Sin(phi) +
      0.01654 * Sin(l2 - p2) + 0.01334 * Sin(l2 - 2 * l3 + p2) + 0.01294 * Sin(p3 - p4) -
      0.01142 * Sin(l2 - l3) - 0.01057 * Sin(G) - 0.00775 * Sin(2 * (psi - P)) +
      0.00524 * Sin(2 * (l1 - l2)) - 0.0046 * Sin(l1 - l3) +
      0.00316 * Sin(psi - 2 * G + w3 - 2 * P) - 0.00203 * Sin(p1 + p3 - 2 * P - 2 * G) +
      0.00146 * Sin(psi - w3) - 0.00145 * Sin(2 * G) + 0.00125 * Sin(psi - w4) -
      0.00115 * Sin(l1 - 2 * l3 + p3) - 0.00094 * Sin(2 * (l2 - w2)) +
      0.00086 * Sin(2 * (l1 - 2 * l2 + w2)) - 0.00086 * Sin(5 * Gs - 2 * G + 52.225) -
      0.00078 * Sin(l2 - l4) - 0.00064 * Sin(3 * l3 - 7 * l4 + 4 * p4) +
      0.00064 * Sin(p1 - p4) - 0.00063 * Sin(l1 - 2 * l3 + p4) + 0.00058 * Sin(w3 - w4) +
      0.00056 * Sin(2 * (psi - P - G)) + 0.00056 * Sin(2 * (l2 - l4)) +
      0.00055 * Sin(2 * (l1 - l3)) + 0.00052 * Sin(3 * l3 - 7 * l4 + p3 + 3 * p4) -
      0.00043 * Sin(l1 - p3) + 0.00041 * Sin(5 * (l2 - l3)) + 0.00041 * Sin(p4 - P) +
      0.00032 * Sin(w2 - w3) + 0.00032 * Sin(2 * (l3 - G - P));
  // The term with 5 * Gs - 2 * G is very slow: 5 * 0.03345973 - 2 * 0.08309257 is about 0.00111
  // degrees a day, one cycle in some 885 years. It also appears in the series for Europa and
  // Callisto, always with the same phase of 52.225.
  const double s3 =
      0.1649 * Sin(l3 - p3) + 0.09081 * Sin(l3 - p4) - 0.06907 * Sin(l2 - l3) +
      0.03784 * Sin(p3 - p4) + 0.01846 * Sin(2 * (l3 - l4)) - 0.0134 * Sin(G) -
      0.01014 * Sin(2 * (psi - P)) + 0.00704 * Sin(l2 - 2 * l3 + p3) -
      0.0062 * Sin(l2 - 2 * l3 + p2) - 0.00541 * Sin(l3 - l4) +
      0.00381 * Sin(l2 - 2 * l3 + p4) + 0.00235 * Sin(psi - w3) + 0.00198 * Sin(psi - w4) +
      0.00176 * Sin(phi) + 0.0013 * Sin(3 * (l3 - l4)) + 0.00125 * Sin(l1 - l3) -
      0.00119 * Sin(5 * Gs - 2 * G + 52.225) + 0.00109 * Sin(l1 - l2) -
      0.001 * Sin(3 * l3 - 7 * l4 + 4 * p4) + 0.00091 * Sin(w3 - w4) +
      0.0008 * Sin(3 * l3 - 7 * l4 + p3 + 3 * p4) - 0.00075 * Sin(2 * l2 - 3 * l3 + p3) +
      0.00072 * Sin(p1 + p3 - 2 * P - 2 * G) + 0.00069 * Sin(p4 - P) -
      0.00058 * Sin(2 * l3 - 3 * l4 + p4) - 0.00057 * Sin(l3 - 2 * l4 + p4) +
      0.00056 * Sin(l3 + p3 - 2 * P - 2 * G) - 0.00052 * Sin(l2 - 2 * l3 + p1) -
      0.0005 * Sin(p2 - p3) + 0.00048 * Sin(l3 - 2 * l4 + p3) -
      0.00045 * Sin(2 * l2 - 3 * l3 + p4) - 0.00041 * Sin(p2 - p4) - 0.00038 * Sin(2 * G) -
      0.00037 * Sin(p3 - p4 + w3 - w4) - 0.00032 * Sin(3 * l3 - 7 * l4 + 2 * p3 + 2 * p4) +
      0.0003 * Sin(4 * (l3 - l4)) + 0.00029 * Sin(l3 + p4 - 2 * P - 2 * G) -
      0.00028 * Sin(w3 + psi - 2 * P - 2 * G) + 0.00026 * Sin(l3 - P - G) +
      0.00024 * Sin(l2 - 3 * l3 + 2 * l4) + 0.00021 * Sin(2 * (l3 - P - G)) -
      0.00021 * Sin(l3 - p2) + 0.00017 * Sin(2 * (l3 - p3));
  // The first term is the effect of Callisto's eccentric orbit and pairs with the first cosine of
  // its distance in Radii. 0.84287 degrees is 0.014711 radian, twice an eccentricity of about
  // 0.00736, and the distance coefficient is 0.0073546. The two have to use the same angle, l4 -
  // p4, or the moon would run fastest away from its nearest point.
  const double s4 =
      0.84287 * Sin(l4 - p4) + 0.03431 * Sin(p4 - p3) - 0.03305 * Sin(2 * (psi - P)) -
      0.03211 * Sin(G) - 0.01862 * Sin(l4 - p3) + 0.01186 * Sin(psi - w4) +
      0.00623 * Sin(l4 + p4 - 2 * G - 2 * P) + 0.00387 * Sin(2 * (l4 - p4)) -
      0.00284 * Sin(5 * Gs - 2 * G + 52.225) - 0.00234 * Sin(2 * (psi - p4)) -
      0.00223 * Sin(l3 - l4) - 0.00208 * Sin(l4 - P) + 0.00178 * Sin(psi + w4 - 2 * p4) +
      0.00134 * Sin(p4 - P) + 0.00125 * Sin(2 * (l4 - G - P)) - 0.00117 * Sin(2 * G) -
      0.00112 * Sin(2 * (l3 - l4)) + 0.00107 * Sin(3 * l3 - 7 * l4 + 4 * p4) +
      0.00102 * Sin(l4 - G - P) + 0.00096 * Sin(2 * l4 - psi - w4) +
      0.00087 * Sin(2 * (psi - w4)) - 0.00085 * Sin(3 * l3 - 7 * l4 + p3 + 3 * p4) +
      0.00085 * Sin(l3 - 2 * l4 + p4) - 0.00081 * Sin(2 * (l4 - psi)) +
      0.00071 * Sin(l4 + p4 - 2 * P - 3 * G) + 0.00061 * Sin(l1 - l4) -
      0.00056 * Sin(psi - w3) - 0.00054 * Sin(l3 - 2 * l4 + p3) + 0.00051 * Sin(l2 - l4) +
      0.00042 * Sin(2 * (psi - G - P)) + 0.00039 * Sin(2 * (p4 - w4)) +
      0.00036 * Sin(psi + P - p4 - w4) + 0.00035 * Sin(2 * Gs - G + 188.37) -
      0.00035 * Sin(l4 - p4 + 2 * P - 2 * psi) - 0.00032 * Sin(l4 + p4 - 2 * P - G) +
      0.0003 * Sin(2 * Gs - 2 * G + 149.15) + 0.00029 * Sin(3 * l3 - 7 * l4 + 2 * p3 + 2 * p4) +
      0.00028 * Sin(l4 - p4 + 2 * psi - 2 * P) - 0.00028 * Sin(2 * (l4 - w4)) -
      0.00027 * Sin(p3 - p4 + w3 - w4) - 0.00026 * Sin(5 * Gs - 3 * G + 188.37) +
      0.00025 * Sin(w4 - w3) - 0.00025 * Sin(l2 - 3 * l3 + 2 * l4) -
      0.00023 * Sin(3 * (l3 - l4)) + 0.00021 * Sin(2 * l4 - 2 * P - 3 * G) -
      0.00021 * Sin(2 * l3 - 3 * l4 + p4) + 0.00019 * Sin(l4 - p4 - G) -
      0.00019 * Sin(2 * l4 - p3 - p4) - 0.00018 * Sin(l4 - p4 + G) -
      0.00016 * Sin(l4 + p3 - 2 * P - 2 * G);
  return {s1, s2, s3, s4};
}

// The tangent of each moon's latitude above Jupiter's equator, from its true
// longitude L and the longitude terms s.
std::array<double, 4> LatitudeTangents(const Arguments& a, const std::array<double, 4>& L,
                                       const std::array<double, 4>& s) {
  // l1 to l4 here are still the mean longitudes, while L holds the corrected ones. Some terms mix
  // them, and the multiple of s removes part of the correction again: 3 * L[0] - 1.9927 * s[0]
  // equals 3 * l1 + 1.0073 * s[0].
  const auto& [l1, l2, l3, l4, p1, p2, p3, p4, w1, w2, w3, w4, phi, psi, G, Gs, P] = a;
  // The sums are tangents, not degrees: Europa's leading 0.0081004 is a latitude of about 0.46
  // degrees. L, the nodes and psi all have to count from the same equinox, since only their
  // differences have a meaning here.
  return {
      0.0006393 * Sin(L[0] - w1) + 0.0001825 * Sin(L[0] - w2) + 0.0000329 * Sin(L[0] - w3) -
          0.0000311 * Sin(L[0] - psi) + 0.0000093 * Sin(L[0] - w4) +
          0.0000075 * Sin(3 * L[0] - 4 * l2 - 1.9927 * s[0] + w2) +
          0.0000046 * Sin(L[0] + psi - 2 * P - 2 * G),
      0.0081004 * Sin(L[1] - w2) + 0.0004512 * Sin(L[1] - w3) - 0.0003284 * Sin(L[1] - psi) +
          0.000116 * Sin(L[1] - w4) + 0.0000272 * Sin(l1 - 2 * l3 + 1.0146 * s[1] + w2) -
          0.0000144 * Sin(L[1] - w1) + 0.0000143 * Sin(L[1] + psi - 2 * P - 2 * G) +
          0.0000035 * Sin(L[1] - psi + G) - 0.0000028 * Sin(l1 - 2 * l3 + 1.0146 * s[1] + w3),
      0.0032402 * Sin(L[2] - w3) - 0.0016911 * Sin(L[2] - psi) + 0.0006847 * Sin(L[2] - w4) -
          0.0002797 * Sin(L[2] - w2) + 0.0000321 * Sin(L[2] + psi - 2 * P - 2 * G) +
          0.0000051 * Sin(L[2] - psi + G) - 0.0000045 * Sin(L[2] - psi - G) -
          0.0000045 * Sin(L[2] + psi - 2 * P) + 0.0000037 * Sin(L[2] + psi - 2 * P - 3 * G) +
          0.000003 * Sin(2 * l2 - 3 * L[2] + 4.03 * s[2] + w2) -
          0.0000021 * Sin(2 * l2 - 3 * L[2] + 4.03 * s[2] + w3),
      -0.0076579 * Sin(L[3] - psi) + 0.0044134 * Sin(L[3] - w4) - 0.0005112 * Sin(L[3] - w3) +
          0.0000773 * Sin(L[3] + psi - 2 * P - 2 * G) + 0.0000104 * Sin(L[3] - psi + G) -
          0.0000102 * Sin(L[3] - psi - G) + 0.0000088 * Sin(L[3] + psi - 2 * P - 3 * G) -
          0.0000038 * Sin(L[3] + psi - 2 * P - G),
  };
}

// Each moon's distance from Jupiter's centre, Jupiter radii.
std::array<double, 4> Radii(const Arguments& a) {
  const auto& [l1, l2, l3, l4, p1, p2, p3, p4, w1, w2, w3, w4, phi, psi, G, Gs, P] = a;
  // Each row is a mean distance times one plus small periodic terms. Callisto's largest term
  // changes 26.36273 by 0.0073546 of itself, about 0.194 Jupiter radii either way.
  return {
      5.90569 * (1 - 0.0041339 * Cos(2 * (l1 - l2)) - 0.0000387 * Cos(l1 - p3) -
                 0.0000214 * Cos(l1 - p4) + 0.000017 * Cos(l1 - l2) -
                 0.0000131 * Cos(4 * (l1 - l2)) + 0.0000106 * Cos(l1 - l3) -
                 0.0000066 * Cos(l1 + p3 - 2 * P - 2 * G)),
      9.39657 * (1 + 0.0093848 * Cos(l1 - l2) - 0.0003116 * Cos(l2 - p3) -
                 0.0001744 * Cos(l2 - p4) - 0.0001442 * Cos(l2 - p2) + 0.0000553 * Cos(l2 - l3) +
                 0.0000523 * Cos(l1 - l3) - 0.000029 * Cos(2 * (l1 - l2)) +
                 0.0000164 * Cos(2 * (l2 - w2)) + 0.0000107 * Cos(l1 - 2 * l3 + p3) -
                 0.0000102 * Cos(l2 - p1) - 0.0000091 * Cos(2 * (l1 - l3))),
      14.98832 * (1 - 0.0014388 * Cos(l3 - p3) - 0.0007917 * Cos(l3 - p4) +
                  0.0006342 * Cos(l2 - l3) - 0.0001761 * Cos(2 * (l3 - l4)) +
                  0.0000294 * Cos(l3 - l4) - 0.0000156 * Cos(3 * (l3 - l4)) +
                  0.0000156 * Cos(l1 - l3) - 0.0000153 * Cos(l1 - l2) +
                  0.000007 * Cos(2 * l2 - 3 * l3 + p3) - 0.0000051 * Cos(l3 + p3 - 2 * P - 2 * G)),
      26.36273 * (1 - 0.0073546 * Cos(l4 - p4) + 0.0001621 * Cos(l4 - p3) +
                  0.0000974 * Cos(l3 - l4) - 0.0000543 * Cos(l4 + p4 - 2 * P - 2 * G) -
                  0.0000271 * Cos(2 * (l4 - p4)) + 0.0000182 * Cos(l4 - P) +
                  0.0000177 * Cos(2 * (l3 - l4)) - 0.0000167 * Cos(2 * l4 - psi - w4) +
                  0.0000167 * Cos(psi - w4) - 0.0000155 * Cos(2 * (l4 - P - G)) +
                  0.0000142 * Cos(2 * (l4 - psi)) + 0.0000105 * Cos(l1 - l4) +
                  0.0000092 * Cos(l2 - l4) - 0.0000089 * Cos(l4 - P - G) -
                  0.0000062 * Cos(l4 + p4 - 2 * P - 3 * G) + 0.0000048 * Cos(2 * (l4 - w4))),
  };
}

}  // namespace

std::array<Vector3, kGalileanMoonCount> GalileanMoonsFromJupiter(double ttJd) {
  // No light time is taken off here, so ttJd has to be the moment the light left. Io moves about
  // 203.5 degrees a day, so an error of 0.01 day turns it by some 2 degrees.
  const Arguments a = ArgumentsAt(ttJd - 2443000.5);
  const std::array<double, 4> s = LongitudeTerms(a);
  // Still on the equinox of 1950, like a.psi and the nodes, which is what LatitudeTangents needs.
  const std::array<double, 4> L = {a.l1 + s[0], a.l2 + s[1], a.l3 + s[2], a.l4 + s[3]};
  const std::array<double, 4> tanB = LatitudeTangents(a, L, s);
  const std::array<double, 4> r = Radii(a);
  // The theory's longitudes count from the equinox of 1950; the precession
  // since brings them, and the node of Jupiter's equator, to that of date.
  const double t1950 = (ttJd - 2433282.423) / 36525;
  // At JD 2451545 t1950 is 0.500002, which gives a shift of about 0.6984 degrees.
  const double precession = (1.3966626 + 0.0003088 * t1950) * t1950;
  // This local psi is for the rotations only. The series and u keep a.psi; mixing the two would
  // turn every moon by the whole precession.
  const double psi = a.psi + precession;  // the node of Jupiter's equator
  const double t1900 = (ttJd - 2415020.0) / 36525;
  // The tilt of Jupiter's equator to its orbit, in degrees. At JD 2451545 t1900 is exactly 1,
  // giving 3.120862.
  const double equatorOnOrbit = 3.120262 + 0.0006 * t1900;
  // Jupiter's orbit on the ecliptic of date (Meeus, table 31.A).
  const double t = (ttJd - 2451545.0) / 36525;
  // Both polynomials are already referred to the equinox of date, so the precession above is not
  // added to them.
  const double node = 100.464407 + t * (1.0209774 + t * (0.00040315 + t * 0.000000404));
  const double inclination = 1.303267 + t * (-0.0054965 + t * (0.00000466 - t * 0.000000002));
  std::array<Vector3, kGalileanMoonCount> places{};
  for (int i = 0; i < kGalileanMoonCount; ++i) {
    // The same precession would be added to L[i] and to a.psi, so it cancels in the difference.
    const double u = L[i] - a.psi;  // from the node, in either equinox
    // Gives the cosine straight from the tangent without an arctangent. The positive root is right
    // because a latitude lies within 90 degrees of the equator.
    const double cosB = 1 / std::sqrt(1 + tanB[i] * tanB[i]);
    // The x axis points to the node of Jupiter's equator, which is why the first tilt below can be
    // a plain turn about x. The last component is r times the sine of the latitude, so the
    // vector's length is exactly r[i], and the turns keep it. The order of the turns matters: at
    // JD 2451545 the second is by about 317.199 - 100.464 = 216.734 degrees, measured from the
    // orbit's node, and only the last puts x back on the equinox.
    const Vector3 onEquator = {r[i] * Cos(u) * cosB, r[i] * Sin(u) * cosB, r[i] * tanB[i] * cosB};
    // Jupiter's equator to its orbit, the orbit's node, the orbit to the
    // ecliptic, the ecliptic's equinox.
    places[i] = TurnedAboutZ(TurnedAboutX(TurnedAboutZ(TurnedAboutX(onEquator, equatorOnOrbit), psi - node), inclination),
                       node);
  }
  return places;
}

}  // namespace kestrava
