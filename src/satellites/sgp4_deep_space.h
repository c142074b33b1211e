#pragma once

namespace kestrava::sgp4 {

// The deep-space part of the propagator (SDP4): the Sun's and the Moon's
// secular and long-period terms and the geopotential resonances of 12- and
// 24-hour orbits, after Vallado et al. 2006 (AIAA 2006-6753).

// What the deep-space terms are made from: the recovered mean elements at the
// epoch (radians, radians per minute), the near-Earth secular rates, the
// epoch in days from 1950 January 0.0 UTC and the Greenwich sidereal angle then.
struct DeepSpaceEpoch {
  double DaysSince1950 = 0;
  double GreenwichSiderealRad = 0;
  double Eccentricity = 0, Inclination = 0, Node = 0, Perigee = 0, MeanAnomaly = 0;
  double MeanMotion = 0, MeanAnomalyDot = 0, NodeDot = 0, PerigeeDot = 0;
};

// Mean elements at an instant, which the deep-space terms change.
struct MeanElements {
  double Eccentricity = 0, Inclination = 0, Node = 0, Perigee = 0, MeanAnomaly = 0;
  double MeanMotion = 0;
};

struct DeepSpaceTerms {
  DeepSpaceEpoch Epoch;
  // Solar (s) and lunar (l) long-period coefficients.
  double se2 = 0, se3 = 0, si2 = 0, si3 = 0, sl2 = 0, sl3 = 0, sl4 = 0;
  double sgh2 = 0, sgh3 = 0, sgh4 = 0, sh2 = 0, sh3 = 0;
  double ee2 = 0, e3 = 0, xi2 = 0, xi3 = 0, xl2 = 0, xl3 = 0, xl4 = 0;
  double xgh2 = 0, xgh3 = 0, xgh4 = 0, xh2 = 0, xh3 = 0;
  // The Sun's and the Moon's mean anomalies at the epoch.
  double zmos = 0, zmol = 0;
  // Secular rates of the elements from both bodies.
  double dedt = 0, didt = 0, dmdt = 0, domdt = 0, dnodt = 0;
  // 0: no resonance; 1: synchronous (24 h); 2: half-day (12 h, eccentric).
  int Resonance = 0;
  double del1 = 0, del2 = 0, del3 = 0;
  double d2201 = 0, d2211 = 0, d3210 = 0, d3222 = 0, d4410 = 0, d4422 = 0;
  double d5220 = 0, d5232 = 0, d5421 = 0, d5433 = 0;
  double xlamo = 0, xfact = 0;
};

DeepSpaceTerms MakeDeepSpaceTerms(const DeepSpaceEpoch& epoch);

// Adds the secular terms and, for a resonant orbit, integrates the resonance
// from the epoch to t minutes (in half-day steps), changing the mean elements.
void ApplyDeepSpaceSecular(const DeepSpaceTerms& terms, double t, MeanElements& mean);

// Adds the Sun's and the Moon's long-period terms at t minutes; the angles of
// a low inclination (under 0.2 rad) are changed through their vector form.
void ApplyDeepSpacePeriodics(const DeepSpaceTerms& terms, double t, MeanElements& elements);

}  // namespace kestrava::sgp4
