/*
 * Changes an orbit's mean elements for the pull of the Sun and Moon and for resonance with the
 * Earth's rotation. MakeDeepSpaceTerms works once from the elements at epoch and stores steady
 * rates, periodic coefficients and, for resonant orbits, the start of an integration.
 * ApplyDeepSpaceSecular and ApplyDeepSpacePeriodics then read those terms without changing them
 * and alter only the mean elements passed in, the secular part coming first. Angles are in
 * radians, and times in minutes from the epoch.
 */
#include "satellites/sgp4_deep_space.h"

#include <cmath>

#include "satellites/sgp4_constants.h"

namespace kestrava::sgp4 {
namespace {

// The Sun's and the Moon's eccentricities and mean motions (rad/min) the theory uses.
constexpr double kSunEccentricity = 0.01675;
constexpr double kMoonEccentricity = 0.05490;
// One turn at this rate takes 2 pi / 1.19459e-5 = 525970 minutes, about 365.26 days.
constexpr double kSunMeanMotion = 1.19459e-5;
// One turn at this rate takes about 39679 minutes, or 27.55 days.
constexpr double kMoonMeanMotion = 1.5835218e-4;
// The Earth's rotation, radians per minute.
constexpr double kEarthRotation = 4.37526908801129966e-3;

// One body's coefficients of the third-body expansion (the paper's s1..s7, z1..z33).
struct BodyExpansion {
  double s1, s2, s3, s4, s5, s6, s7;
  double z1, z2, z3, z11, z12, z13, z21, z22, z23, z31, z32, z33;
};

// The expansion for a body whose orbit is given by the cosines and sines of its
// perigee (g), inclination (i) and node (h) against the satellite's orbit.
BodyExpansion Expand(double zcosg, double zsing, double zcosi, double zsini, double zcosh,
                     double zsinh, double cc, const DeepSpaceEpoch& e) {
  // The a terms resolve the body's orbit axes along the satellite's node, the direction square to
  // it in the orbit plane, and the orbit's normal. The x terms turn these by the satellite's
  // perigee. The node's cosine and sine passed in are of the satellite's node less the body's.
  const double sinim = std::sin(e.Inclination), cosim = std::cos(e.Inclination);
  const double sinomm = std::sin(e.Perigee), cosomm = std::cos(e.Perigee);
  const double emsq = e.Eccentricity * e.Eccentricity;
  const double betasq = 1 - emsq;
  const double rtemsq = std::sqrt(betasq);
  const double a1 = zcosg * zcosh + zsing * zcosi * zsinh;
  const double a3 = -zsing * zcosh + zcosg * zcosi * zsinh;
  const double a7 = -zcosg * zsinh + zsing * zcosi * zcosh;
  const double a8 = zsing * zsini;
  const double a9 = zsing * zsinh + zcosg * zcosi * zcosh;
  const double a10 = zcosg * zsini;
  const double a2 = cosim * a7 + sinim * a8;
  const double a4 = cosim * a9 + sinim * a10;
  const double a5 = -sinim * a7 + cosim * a8;
  const double a6 = -sinim * a9 + cosim * a10;
  const double x1 = a1 * cosomm + a2 * sinomm;
  const double x2 = a3 * cosomm + a4 * sinomm;
  const double x3 = -a1 * sinomm + a2 * cosomm;
  const double x4 = -a3 * sinomm + a4 * cosomm;
  const double x5 = a5 * sinomm;
  const double x6 = a6 * sinomm;
  const double x7 = a5 * cosomm;
  const double x8 = a6 * cosomm;
  BodyExpansion b{};
  // z31 to z33 come first because z1 to z3 are built from them.
  b.z31 = 12 * x1 * x1 - 3 * x3 * x3;
  b.z32 = 24 * x1 * x2 - 6 * x3 * x4;
  b.z33 = 12 * x2 * x2 - 3 * x4 * x4;
  b.z1 = 3 * (a1 * a1 + a2 * a2) + b.z31 * emsq;
  b.z2 = 6 * (a1 * a3 + a2 * a4) + b.z32 * emsq;
  b.z3 = 3 * (a3 * a3 + a4 * a4) + b.z33 * emsq;
  b.z11 = -6 * a1 * a5 + emsq * (-24 * x1 * x7 - 6 * x3 * x5);
  b.z12 = -6 * (a1 * a6 + a3 * a5) + emsq * (-24 * (x2 * x7 + x1 * x8) - 6 * (x3 * x6 + x4 * x5));
  b.z13 = -6 * a3 * a6 + emsq * (-24 * x2 * x8 - 6 * x4 * x6);
  b.z21 = 6 * a2 * a5 + emsq * (24 * x1 * x5 - 6 * x3 * x7);
  b.z22 = 6 * (a4 * a5 + a2 * a6) + emsq * (24 * (x2 * x5 + x1 * x6) - 6 * (x4 * x7 + x3 * x8));
  b.z23 = 6 * a4 * a6 + emsq * (24 * x2 * x6 - 6 * x4 * x8);
  // Second pass over z1 to z3: each is doubled and given its last term, so these lines must stay
  // after the first assignments and run once.
  b.z1 = b.z1 + b.z1 + betasq * b.z31;
  b.z2 = b.z2 + b.z2 + betasq * b.z32;
  b.z3 = b.z3 + b.z3 + betasq * b.z33;
  // The body's strength over the mean motion: the slower the satellite, the larger the effect. The
  // eccentricity must be below 1, as the next line divides by sqrt(1 - e^2).
  b.s3 = cc / e.MeanMotion;
  b.s2 = -0.5 * b.s3 / rtemsq;
  b.s4 = b.s3 * rtemsq;
  b.s1 = -15 * e.Eccentricity * b.s4;
  b.s5 = x1 * x3 + x2 * x4;
  b.s6 = x2 * x3 + x1 * x4;
  b.s7 = x2 * x4 - x1 * x3;
  return b;
}

// Equatorial orbits have no defined node rate from the third bodies.
bool NearlyEquatorial(double inclination) {
  constexpr double kThreeDegrees = 5.2359877e-2;
  // Both ends count, so an orbit inclined 178 degrees is as equatorial as one at 2.
  return inclination < kThreeDegrees || inclination > kPi - kThreeDegrees;
}

// Each d coefficient is a harmonic's strength times an inclination function f, an eccentricity
// function g and a power of aonv, the inverse semi-major axis in Earth radii. Epoch, dmdt and
// dnodt must already be set in t.
void MakeHalfDayResonance(DeepSpaceTerms& t, double aonv) {
  const DeepSpaceEpoch& e = t.Epoch;
  const double em = e.Eccentricity;
  const double emsq = em * em;
  const double eoc = em * emsq;
  const double sinim = std::sin(e.Inclination), cosim = std::cos(e.Inclination);
  const double cosisq = cosim * cosim;
  const double g201 = -0.306 - (em - 0.64) * 0.440;
  double g211, g310, g322, g410, g422, g520, g521, g532, g533;
  // The g functions are piecewise polynomials whose breaks differ: 0.65 here, 0.715 within g520
  // and 0.7 for the last three. At e = 0.68 the upper set applies here, with the quadratic for
  // g520, while g533, g521 and g532 still take their lower set.
  if (em <= 0.65) {
    g211 = 3.616 - 13.2470 * em + 16.2900 * emsq;
    g310 = -19.302 + 117.3900 * em - 228.4190 * emsq + 156.5910 * eoc;
    g322 = -18.9068 + 109.7927 * em - 214.6334 * emsq + 146.5816 * eoc;
    g410 = -41.122 + 242.6940 * em - 471.0940 * emsq + 313.9530 * eoc;
    g422 = -146.407 + 841.8800 * em - 1629.014 * emsq + 1083.4350 * eoc;
    g520 = -532.114 + 3017.977 * em - 5740.032 * emsq + 3708.2760 * eoc;
  } else {
    g211 = -72.099 + 331.819 * em - 508.738 * emsq + 266.724 * eoc;
    g310 = -346.844 + 1582.851 * em - 2415.925 * emsq + 1246.113 * eoc;
    g322 = -342.585 + 1554.908 * em - 2366.899 * emsq + 1215.972 * eoc;
    g410 = -1052.797 + 4758.686 * em - 7193.992 * emsq + 3651.957 * eoc;
    g422 = -3581.690 + 16178.110 * em - 24462.770 * emsq + 12422.520 * eoc;
    g520 = em > 0.715 ? -5149.66 + 29936.92 * em - 54087.36 * emsq + 31324.56 * eoc
                      : 1464.74 - 4664.75 * em + 3763.64 * emsq;
  }
  if (em < 0.7) {
    g533 = -919.22770 + 4988.6100 * em - 9064.7700 * emsq + 5542.21 * eoc;
    g521 = -822.71072 + 4568.6173 * em - 8491.4146 * emsq + 5337.524 * eoc;
    g532 = -853.66600 + 4690.2500 * em - 8624.7700 * emsq + 5341.4 * eoc;
  } else {
    g533 = -37995.780 + 161616.52 * em - 229838.20 * emsq + 109377.94 * eoc;
    g521 = -51752.104 + 218913.95 * em - 309468.16 * emsq + 146349.42 * eoc;
    g532 = -40023.880 + 170470.89 * em - 242699.48 * emsq + 115605.82 * eoc;
  }
  const double sini2 = sinim * sinim;
  const double f220 = 0.75 * (1 + 2 * cosim + cosisq);
  const double f221 = 1.5 * sini2;
  const double f321 = 1.875 * sinim * (1 - 2 * cosim - 3 * cosisq);
  const double f322 = -1.875 * sinim * (1 + 2 * cosim - 3 * cosisq);
  const double f441 = 35 * sini2 * f220;
  const double f442 = 39.3750 * sini2 * sini2;
  const double f522 = 9.84375 * sinim *
                      (sini2 * (1 - 2 * cosim - 5 * cosisq) +
                       0.33333333 * (-2 + 4 * cosim + 6 * cosisq));
  const double f523 = sinim * (4.92187512 * sini2 * (-2 - 4 * cosim + 10 * cosisq) +
                               6.56250012 * (1 + 2 * cosim - 3 * cosisq));
  const double f542 =
      29.53125 * sinim * (2 - 8 * cosim + cosisq * (-12 + 8 * cosim + 10 * cosisq));
  const double f543 =
      29.53125 * sinim * (-2 - 8 * cosim + cosisq * (12 + 8 * cosim - 10 * cosisq));
  // Strengths of the tesseral harmonics (C and S of degree 2..5).
  constexpr double root22 = 1.7891679e-6, root32 = 3.7393792e-7, root44 = 7.3636953e-9;
  constexpr double root52 = 1.1428639e-7, root54 = 2.1765803e-9;
  const double xno2 = e.MeanMotion * e.MeanMotion;
  // temp1 gains one factor of aonv for each degree of harmonic: squared for d22, cubed for d32,
  // fourth power for d44 and fifth for both d52 and d54. The order of these lines therefore
  // matters.
  double temp1 = 3 * xno2 * aonv * aonv;
  double temp = temp1 * root22;
  t.d2201 = temp * f220 * g201;
  t.d2211 = temp * f221 * g211;
  temp1 *= aonv;
  temp = temp1 * root32;
  t.d3210 = temp * f321 * g310;
  t.d3222 = temp * f322 * g322;
  temp1 *= aonv;
  temp = 2 * temp1 * root44;
  t.d4410 = temp * f441 * g410;
  t.d4422 = temp * f442 * g422;
  temp1 *= aonv;
  temp = temp1 * root52;
  t.d5220 = temp * f522 * g520;
  t.d5232 = temp * f523 * g532;
  temp = 2 * temp1 * root54;
  t.d5421 = temp * f542 * g521;
  t.d5433 = temp * f543 * g533;
  const double theta = e.GreenwichSiderealRad;
  // The resonance angle is the mean anomaly plus twice the node less twice the sidereal angle. The
  // perigee is left out because the integration adds it term by term.
  t.xlamo = std::fmod(e.MeanAnomaly + e.Node + e.Node - theta - theta, kTwoPi);
  // The angle's rate without the mean motion, which the integration adds back as the varying xni.
  t.xfact = e.MeanAnomalyDot + t.dmdt + 2 * (e.NodeDot + t.dnodt - kEarthRotation) - e.MeanMotion;
}

void MakeSynchronousResonance(DeepSpaceTerms& t, double aonv) {
  const DeepSpaceEpoch& e = t.Epoch;
  const double emsq = e.Eccentricity * e.Eccentricity;
  const double sinim = std::sin(e.Inclination), cosim = std::cos(e.Inclination);
  constexpr double q22 = 1.7891679e-6, q31 = 2.1460748e-6, q33 = 2.2123015e-7;
  const double g200 = 1 + emsq * (-2.5 + 0.8125 * emsq);
  const double g310 = 1 + 2 * emsq;
  const double g300 = 1 + emsq * (-6 + 6.60937 * emsq);
  const double f220 = 0.75 * (1 + cosim) * (1 + cosim);
  const double f311 = 0.9375 * sinim * sinim * (1 + 3 * cosim) - 0.75 * (1 + cosim);
  const double f330 = 1.875 * (1 + cosim) * (1 + cosim) * (1 + cosim);
  // This local del1 is only the factor common to the three terms; the field t.del1 is a finished
  // coefficient. Using the field in its place would spoil del2 and del3.
  const double del1 = 3 * e.MeanMotion * e.MeanMotion * aonv * aonv;
  t.del2 = 2 * del1 * f220 * g200 * q22;
  t.del3 = 3 * del1 * f330 * g300 * q33 * aonv;
  t.del1 = del1 * f311 * g310 * q31 * aonv;
  // For a one-day orbit the angle includes the perigee, so its rate below includes the perigee's
  // rates too.
  t.xlamo = std::fmod(e.MeanAnomaly + e.Node + e.Perigee - e.GreenwichSiderealRad, kTwoPi);
  t.xfact = e.MeanAnomalyDot + e.PerigeeDot + e.NodeDot - kEarthRotation + t.dmdt + t.domdt +
            t.dnodt - e.MeanMotion;
}

}  // namespace

DeepSpaceTerms MakeDeepSpaceTerms(const DeepSpaceEpoch& e) {
  DeepSpaceTerms t;
  // The epoch elements are kept in the terms because the resonance makers and
  // ApplyDeepSpaceSecular read them from there.
  t.Epoch = e;
  const double snodm = std::sin(e.Node), cnodm = std::cos(e.Node);
  const double sinim = std::sin(e.Inclination), cosim = std::cos(e.Inclination);
  const double emsq = e.Eccentricity * e.Eccentricity;

  // The Moon's orbit against the equator at the epoch.
  const double day = e.DaysSince1950 + 18261.5;
  // The Moon's node runs backwards, one turn in 2 pi / 9.2422029e-4 = 6798 days, about 18.6 years.
  const double xnodce = std::fmod(4.5236020 - 9.2422029e-4 * day, kTwoPi);
  const double stem = std::sin(xnodce), ctem = std::cos(xnodce);
  const double zcosil = 0.91375164 - 0.03568096 * ctem;
  // The cosine stays between 0.878 and 0.949, an inclination of about 18.3 to 28.6 degrees, so
  // this sine is not near zero and can be divided by.
  const double zsinil = std::sqrt(1 - zcosil * zcosil);
  const double zsinhl = 0.089683511 * stem / zsinil;
  // The positive root is right because the sine stays below 0.29 in size.
  const double zcoshl = std::sqrt(1 - zsinhl * zsinhl);
  const double gam = 5.8351514 + 0.0019443680 * day;
  double zx = 0.39785416 * stem / zsinil;
  const double zy = zcoshl * ctem + 0.91744867 * zsinhl * stem;
  // zx is reused: it held the sine part for atan2 and now becomes the Moon's perigee angle.
  zx = gam + std::atan2(zx, zy) - xnodce;

  // The Sun's orbit is the ecliptic, with fixed perigee; c1 are the bodies' strengths.
  constexpr double zcosgs = 0.1945905, zsings = -0.98088458;
  constexpr double zcosis = 0.91744867, zsinis = 0.39785416;
  constexpr double c1ss = 2.9864797e-6, c1l = 4.7968065e-7;
  const BodyExpansion s = Expand(zcosgs, zsings, zcosis, zsinis, cnodm, snodm, c1ss, e);
  // The two node arguments are the cosine and sine of the satellite's node less the Moon's, by the
  // angle difference formulas. The Sun's call needs no such step, its node being the zero of the
  // count.
  const BodyExpansion m = Expand(std::cos(zx), std::sin(zx), zcosil, zsinil,
                                 zcoshl * cnodm + zsinhl * snodm, snodm * zcoshl - cnodm * zsinhl,
                                 c1l, e);
  // The bodies' mean anomalies at the epoch; the periodic terms advance them by the mean motions
  // above.
  t.zmol = std::fmod(4.7199672 + 0.22997150 * day - gam, kTwoPi);
  t.zmos = std::fmod(6.2565837 + 0.017201977 * day, kTwoPi);

  // In these names a final 2, 3 or 4 tells which factor of ApplyDeepSpacePeriodics the coefficient
  // multiplies: f2, f3 or sinzf. The Sun's come first, then the Moon's from ee2 on.
  t.se2 = 2 * s.s1 * s.s6;
  t.se3 = 2 * s.s1 * s.s7;
  t.si2 = 2 * s.s2 * s.z12;
  t.si3 = 2 * s.s2 * (s.z13 - s.z11);
  t.sl2 = -2 * s.s3 * s.z2;
  t.sl3 = -2 * s.s3 * (s.z3 - s.z1);
  t.sl4 = -2 * s.s3 * (-21 - 9 * emsq) * kSunEccentricity;
  t.sgh2 = 2 * s.s4 * s.z32;
  t.sgh3 = 2 * s.s4 * (s.z33 - s.z31);
  t.sgh4 = -18 * s.s4 * kSunEccentricity;
  t.sh2 = -2 * s.s2 * s.z22;
  t.sh3 = -2 * s.s2 * (s.z23 - s.z21);
  t.ee2 = 2 * m.s1 * m.s6;
  t.e3 = 2 * m.s1 * m.s7;
  t.xi2 = 2 * m.s2 * m.z12;
  t.xi3 = 2 * m.s2 * (m.z13 - m.z11);
  t.xl2 = -2 * m.s3 * m.z2;
  t.xl3 = -2 * m.s3 * (m.z3 - m.z1);
  t.xl4 = -2 * m.s3 * (-21 - 9 * emsq) * kMoonEccentricity;
  t.xgh2 = 2 * m.s4 * m.z32;
  t.xgh3 = 2 * m.s4 * (m.z33 - m.z31);
  t.xgh4 = -18 * m.s4 * kMoonEccentricity;
  t.xh2 = -2 * m.s2 * m.z22;
  t.xh3 = -2 * m.s2 * (m.z23 - m.z21);

  // Secular rates from the Sun, then the Moon's added.
  const double ses = s.s1 * kSunMeanMotion * s.s5;
  const double sis = s.s2 * kSunMeanMotion * (s.z11 + s.z13);
  const double sls = -kSunMeanMotion * s.s3 * (s.z1 + s.z3 - 14 - 6 * emsq);
  const double sghs = s.s4 * kSunMeanMotion * (s.z31 + s.z33 - 6);
  double shs = -kSunMeanMotion * s.s2 * (s.z21 + s.z23);
  // Close to the equator the division by sin i would blow the node's rate up, so the term is
  // dropped.
  if (NearlyEquatorial(e.Inclination)) shs = 0;
  if (sinim != 0) shs /= sinim;
  // shs has already been divided by sin i here, whereas the Moon's shll is divided only where it
  // is added below. The two must not be handled alike.
  const double sgs = sghs - cosim * shs;
  t.dedt = ses + m.s1 * kMoonMeanMotion * m.s5;
  t.didt = sis + m.s2 * kMoonMeanMotion * (m.z11 + m.z13);
  t.dmdt = sls - kMoonMeanMotion * m.s3 * (m.z1 + m.z3 - 14 - 6 * emsq);
  const double sghl = m.s4 * kMoonMeanMotion * (m.z31 + m.z33 - 6);
  double shll = -kMoonMeanMotion * m.s2 * (m.z21 + m.z23);
  if (NearlyEquatorial(e.Inclination)) shll = 0;
  t.domdt = sgs + sghl;
  t.dnodt = shs;
  if (sinim != 0) {
    t.domdt -= cosim / sinim * shll;
    t.dnodt += shll / sinim;
  }

  // Resonance: a period near one day, or near half a day with e >= 0.5.
  const double nm = e.MeanMotion;
  // The bounds are periods of 1800 and 1200 minutes, so a geostationary orbit of 1436 minutes
  // falls inside.
  if (nm > 0.0034906585 && nm < 0.0052359877) t.Resonance = 1;
  // Periods of about 680 to 761 minutes. A 718-minute orbit is resonant with e = 0.7 but not with
  // e = 0.01.
  if (nm >= 8.26e-3 && nm <= 9.24e-3 && e.Eccentricity >= 0.5) t.Resonance = 2;
  // Must follow the secular rates, since the makers fold dmdt, domdt and dnodt into xfact.
  if (t.Resonance != 0) {
    // Kepler's third law gives the inverse semi-major axis in Earth radii: a mean motion of
    // 0.004375 gives about 0.151, an orbit of 6.6 radii.
    const double aonv = std::pow(nm / kXke, kTwoThirds);
    if (t.Resonance == 2) MakeHalfDayResonance(t, aonv);
    else MakeSynchronousResonance(t, aonv);
  }
  return t;
}

// Adds the steady drifts, and for a resonant orbit replaces the mean motion and mean anomaly with
// integrated ones. The node and perigee must be advanced first, as the end of the method subtracts
// them from the integrated angle.
void ApplyDeepSpaceSecular(const DeepSpaceTerms& t, double minutes, MeanElements& mean) {
  const DeepSpaceEpoch& e = t.Epoch;
  mean.Eccentricity += t.dedt * minutes;
  mean.Inclination += t.didt * minutes;
  mean.Perigee += t.domdt * minutes;
  mean.Node += t.dnodt * minutes;
  // Stands only for orbits without resonance; otherwise it is overwritten below, where dmdt comes
  // in through xfact.
  mean.MeanAnomaly += t.dmdt * minutes;
  if (t.Resonance == 0) return;

  // Fixed longitudes of the resonance terms, radians.
  constexpr double fasx2 = 0.13130908, fasx4 = 2.8843198, fasx6 = 0.37448087;
  constexpr double g22 = 5.7686396, g32 = 0.95240898, g44 = 1.8014998, g52 = 1.0508330;
  constexpr double g54 = 4.4108898;
  constexpr double kStep = 720;
  const double theta = std::fmod(e.GreenwichSiderealRad + minutes * kEarthRotation, kTwoPi);
  // Each call integrates from the epoch in the same half-day steps, which is
  // what resuming a previous integration would give, but keeps no state.
  const double delt = minutes > 0 ? kStep : -kStep;
  double atime = 0;
  double xni = e.MeanMotion;
  double xli = t.xlamo;
  double xndt = 0, xldot = 0, xnddt = 0, ft = 0;
  for (;;) {
    if (t.Resonance == 1) {
      // xndt is the rate of the mean motion, xldot that of the resonance angle, and xnddt the
      // derivative of xndt by the angle until it is multiplied by xldot below.
      xndt = t.del1 * std::sin(xli - fasx2) + t.del2 * std::sin(2 * (xli - fasx4)) +
             t.del3 * std::sin(3 * (xli - fasx6));
      xldot = xni + t.xfact;
      xnddt = t.del1 * std::cos(xli - fasx2) + 2 * t.del2 * std::cos(2 * (xli - fasx4)) +
              3 * t.del3 * std::cos(3 * (xli - fasx6));
    } else {
      // The perigee is taken at the integrator's own time atime, not at the instant asked for.
      const double xomi = e.Perigee + e.PerigeeDot * atime;
      const double x2omi = xomi + xomi;
      const double x2li = xli + xli;
      xndt = t.d2201 * std::sin(x2omi + xli - g22) + t.d2211 * std::sin(xli - g22) +
             t.d3210 * std::sin(xomi + xli - g32) + t.d3222 * std::sin(-xomi + xli - g32) +
             t.d4410 * std::sin(x2omi + x2li - g44) + t.d4422 * std::sin(x2li - g44) +
             t.d5220 * std::sin(xomi + xli - g52) + t.d5232 * std::sin(-xomi + xli - g52) +
             t.d5421 * std::sin(xomi + x2li - g54) + t.d5433 * std::sin(-xomi + x2li - g54);
      xldot = xni + t.xfact;
      // The terms in twice the angle are gathered under the factor 2 that their derivative brings.
      xnddt = t.d2201 * std::cos(x2omi + xli - g22) + t.d2211 * std::cos(xli - g22) +
              t.d3210 * std::cos(xomi + xli - g32) + t.d3222 * std::cos(-xomi + xli - g32) +
              t.d5220 * std::cos(xomi + xli - g52) + t.d5232 * std::cos(-xomi + xli - g52) +
              2 * (t.d4410 * std::cos(x2omi + x2li - g44) + t.d4422 * std::cos(x2li - g44) +
                   t.d5421 * std::cos(xomi + x2li - g54) + t.d5433 * std::cos(-xomi + x2li - g54));
    }
    xnddt *= xldot;
    // Tested after the rates are found, so they are ready for the last part step. For 2000 minutes
    // the loop takes two steps to 1440 and leaves ft = 560; for -1000 it takes one to -720 and
    // leaves -280. At exactly 720 it takes the step and leaves 0.
    if (std::fabs(minutes - atime) < kStep) {
      ft = minutes - atime;
      break;
    }
    // A second-order Taylor step. The squared term uses kStep because its sign is the same in both
    // directions.
    xli += xldot * delt + xndt * kStep * kStep / 2;
    xni += xndt * delt + xnddt * kStep * kStep / 2;
    atime += delt;
  }
  mean.MeanMotion = xni + xndt * ft + xnddt * ft * ft * 0.5;
  const double xl = xli + xldot * ft + xndt * ft * ft * 0.5;
  // Undoes the definition of xlamo for each resonance to get the mean anomaly back, with the
  // sidereal angle of the instant instead of the epoch's.
  if (t.Resonance == 1)
    mean.MeanAnomaly = xl - mean.Node - mean.Perigee + theta;
  else
    mean.MeanAnomaly = xl - 2 * mean.Node + 2 * theta;
}

void ApplyDeepSpacePeriodics(const DeepSpaceTerms& t, double minutes, MeanElements& p) {
  // One body's terms at its mean anomaly zm with eccentricity ze.
  const auto sineTerms = [](double zm, double ze, double& sinzf, double& f2, double& f3) {
    // The first-order equation of the centre turns the mean anomaly into the true one.
    const double zf = zm + 2 * ze * std::sin(zm);
    sinzf = std::sin(zf);
    // f2 and f3 equal -cos(2 zf) / 4 and -sin(2 zf) / 4, so they run through two cycles for each
    // turn of the body.
    f2 = 0.5 * sinzf * sinzf - 0.25;
    f3 = -0.5 * sinzf * std::cos(zf);
  };
  double sinzf, f2, f3;
  sineTerms(t.zmos + kSunMeanMotion * minutes, kSunEccentricity, sinzf, f2, f3);
  const double ses = t.se2 * f2 + t.se3 * f3;
  const double sis = t.si2 * f2 + t.si3 * f3;
  const double sls = t.sl2 * f2 + t.sl3 * f3 + t.sl4 * sinzf;
  const double sghs = t.sgh2 * f2 + t.sgh3 * f3 + t.sgh4 * sinzf;
  const double shs = t.sh2 * f2 + t.sh3 * f3;
  sineTerms(t.zmol + kMoonMeanMotion * minutes, kMoonEccentricity, sinzf, f2, f3);
  const double sel = t.ee2 * f2 + t.e3 * f3;
  const double sil = t.xi2 * f2 + t.xi3 * f3;
  const double sll = t.xl2 * f2 + t.xl3 * f3 + t.xl4 * sinzf;
  const double sghl = t.xgh2 * f2 + t.xgh3 * f3 + t.xgh4 * sinzf;
  const double shll = t.xh2 * f2 + t.xh3 * f3;
  // The terms are zero at the epoch by construction, so none is subtracted there.
  const double pe = ses + sel;
  const double pinc = sis + sil;
  const double pl = sls + sll;
  // pgh and ph are not const because the branch for higher inclinations rescales them.
  double pgh = sghs + sghl;
  double ph = shs + shll;

  // The inclination is changed first: the sines below and the choice of branch use the new value.
  p.Inclination += pinc;
  p.Eccentricity += pe;
  const double sinip = std::sin(p.Inclination), cosip = std::cos(p.Inclination);
  // 0.2 radians is about 11.5 degrees. Above it sin i is large enough to divide by; below it the
  // node is found without that division.
  if (p.Inclination >= 0.2) {
    // ph must be divided before the next line, which takes the node's share out of the perigee
    // using the divided value.
    ph /= sinip;
    pgh -= cosip * ph;
    p.Perigee += pgh;
    p.Node += ph;
    p.MeanAnomaly += pl;
    return;
  }
  // Lyddane's form: the node and the perigee through the vector (sin i sin node, sin i cos node).
  const double sinop = std::sin(p.Node), cosop = std::cos(p.Node);
  const double alfdp = sinip * sinop + ph * cosop + pinc * cosip * sinop;
  const double betdp = sinip * cosop - ph * sinop + pinc * cosip * cosop;
  // Reduced before xls and xnoh are taken, because both depend on the node's actual value and not
  // only on its direction.
  p.Node = std::fmod(p.Node, kTwoPi);
  // The new sum of mean anomaly, perigee and cos i times the node. The perigee is solved from it
  // at the end, so the sum holds even where the node itself is poorly defined.
  const double xls = p.MeanAnomaly + p.Perigee + cosip * p.Node + pl + pgh - pinc * p.Node * sinip;
  const double xnoh = p.Node;
  p.Node = std::atan2(alfdp, betdp);
  // atan2 answers within -pi to pi, so the node is brought back to within half a turn of its old
  // value. An old node of 6.20 and a new one of 0.05 give 6.33. Without this, the perigee below
  // would jump by a whole turn times cos i.
  if (std::fabs(xnoh - p.Node) > kPi) p.Node += p.Node < xnoh ? kTwoPi : -kTwoPi;
  p.MeanAnomaly += pl;
  // Needs both the new mean anomaly and the new node, so it stays last.
  p.Perigee = xls - p.MeanAnomaly - cosip * p.Node;
}

}  // namespace kestrava::sgp4
