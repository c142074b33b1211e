/*
 * Turns a satellite's mean elements into a TEME position and velocity at a requested time. The
 * constructor does the work that doesn't depend on time: it recovers the mean motion, derives drag
 * and gravity coefficients and, for long periods, builds the deep-space terms. `At` then only
 * reads these members, applying secular drift and drag, long-period terms, Kepler's equation and
 * short-period terms in that order, since each stage takes the previous one's elements. Lengths
 * are in Earth radii and times in minutes until the final scaling. Elements that can't be used
 * leave a stored fault, which `At` returns.
 */
#include "satellites/sgp4_orbit.h"

#include <erfa.h>

#include <cmath>

#include "satellites/sgp4_constants.h"

namespace kestrava {
namespace {

using namespace sgp4;

// Days from the Julian date 2433281.5 (1950 January 0.0), the theory's origin.
constexpr double kJd1950 = 2433281.5;
// Periods of 225 minutes and more take the deep-space terms.
constexpr double kDeepSpacePeriodMin = 225;
// Guards the division by 1 + cos i of a retrograde equatorial orbit.
constexpr double kSmallDivisor = 1.5e-12;

double LongPeriodFactor(double sinI, double cosI) {
  const double divisor = std::fabs(cosI + 1) > kSmallDivisor ? 1 + cosI : kSmallDivisor;
  return -0.25 * kJ3OverJ2 * sinI * (3 + 5 * cosI) / divisor;
}

}  // namespace

Sgp4Orbit::Sgp4Orbit(const TwoLineElements& el) {
  // Julian date of the year's 0 January, then the day of the year.
  epochJd1_ = 2400000.5 + EpochYearZeroMjd(el);
  // The day counts from 0 January, so day 1.0 is 1 January at 0h and nothing is subtracted.
  // Keeping it apart from the large first part preserves its fraction.
  epochJd2_ = el.EpochDay;
  bstar_ = el.Bstar;
  ecco_ = el.Eccentricity;
  inclo_ = DegreesToRadians(el.InclinationDeg);
  nodeo_ = DegreesToRadians(el.AscendingNodeDeg);
  argpo_ = DegreesToRadians(el.PerigeeArgumentDeg);
  mo_ = DegreesToRadians(el.MeanAnomalyDeg);
  const double noKozai = el.MeanMotionRevPerDay / kRevPerDayToRadPerMin;

  // Recover the mean motion and semi-major axis from the element set's value.
  const double eccsq = ecco_ * ecco_;
  const double omeosq = 1 - eccsq;
  const double rteosq = std::sqrt(omeosq);
  const double cosio = std::cos(inclo_);
  const double cosio2 = cosio * cosio;
  const double sinio = std::sin(inclo_);
  // The recovery takes two passes: a first axis from the uncorrected motion gives a J2 correction,
  // the corrected axis gives a better one, and that divides the motion.
  const double ak = std::pow(kXke / noKozai, kTwoThirds);
  const double d1 = 0.75 * kJ2 * (3 * cosio2 - 1) / (rteosq * omeosq);
  double del = d1 / (ak * ak);
  const double adel = ak * (1 - del * del - del * (1.0 / 3 + 134 * del * del / 81));
  del = d1 / (adel * adel);
  no_ = noKozai / (1 + del);
  const double ao = std::pow(kXke / no_, kTwoThirds);
  const double po = ao * omeosq;
  const double con42 = 1 - 5 * cosio2;
  // Equals 3 cos² i − 1, the form `At` uses for deep-space orbits: with cos² i = 0.5, con42 is
  // −1.5 and this gives 1.5 − 0.5 − 0.5 = 0.5.
  con41_ = -con42 - cosio2 - cosio2;
  const double posq = po * po;
  const double rp = ao * (1 - ecco_);
  // The negated comparisons also catch NaN, which a plain `<= 0` would let through.
  if (!(omeosq > 0) || !(no_ > 0) || !std::isfinite(ao)) {
    initFault_ = !(no_ > 0) ? Sgp4Fault::MeanMotion : Sgp4Fault::MeanElements;
    return;
  }

  // The atmosphere's density parameter s and (q0 - s)^4, lowered for perigees under 156 km.
  simplified_ = rp < 220 / kEarthRadiusKm + 1;
  double sfour = 78 / kEarthRadiusKm + 1;
  double qzms24 = std::pow((120 - 78) / kEarthRadiusKm, 4);
  const double perigeeKm = (rp - 1) * kEarthRadiusKm;
  if (perigeeKm < 156) {
    // Here sfour is in kilometres, and returns to Earth radii from the centre only after qzms24
    // has used it. A perigee of 140 km gives 62 and a difference of 58; one of 90 km gives the
    // floor of 20. Both limits join smoothly: 156 − 78 = 78 and 98 − 78 = 20.
    sfour = perigeeKm < 98 ? 20 : perigeeKm - 78;
    qzms24 = std::pow((120 - sfour) / kEarthRadiusKm, 4);
    sfour = sfour / kEarthRadiusKm + 1;
  }
  const double pinvsq = 1 / posq;
  const double tsi = 1 / (ao - sfour);
  eta_ = ao * ecco_ * tsi;
  const double etasq = eta_ * eta_;
  const double eeta = ecco_ * eta_;
  const double psisq = std::fabs(1 - etasq);
  const double coef = qzms24 * std::pow(tsi, 4);
  const double coef1 = coef / std::pow(psisq, 3.5);
  const double cc2 = coef1 * no_ *
                     (ao * (1 + 1.5 * etasq + eeta * (4 + etasq)) +
                      0.375 * kJ2 * tsi / psisq * con41_ * (8 + 3 * etasq * (8 + etasq)));
  cc1_ = bstar_ * cc2;
  // Near-circular orbits get zero here and in xmcof_, as both formulas divide by a quantity that
  // vanishes with the eccentricity.
  const double cc3 = ecco_ > 1e-4 ? -2 * coef * tsi * kJ3OverJ2 * no_ * sinio / ecco_ : 0;
  x1mth2_ = 1 - cosio2;
  cc4_ = 2 * no_ * coef1 * ao * omeosq *
         (eta_ * (2 + 0.5 * etasq) + ecco_ * (0.5 + 2 * etasq) -
          kJ2 * tsi / (ao * psisq) *
              (-3 * con41_ * (1 - 2 * eeta + etasq * (1.5 - 0.5 * eeta)) +
               0.75 * x1mth2_ * (2 * etasq - eeta * (1 + etasq)) * std::cos(2 * argpo_)));
  cc5_ = 2 * coef1 * ao * omeosq * (1 + 2.75 * (etasq + eeta) + eeta * etasq);
  const double cosio4 = cosio2 * cosio2;
  const double temp1 = 1.5 * kJ2 * pinvsq * no_;
  const double temp2 = 0.5 * temp1 * kJ2 * pinvsq;
  const double temp3 = -0.46875 * kJ4 * pinvsq * pinvsq * no_;
  mdot_ = no_ + 0.5 * temp1 * rteosq * con41_ +
          0.0625 * temp2 * rteosq * (13 - 78 * cosio2 + 137 * cosio4);
  argpdot_ = -0.5 * temp1 * con42 + 0.0625 * temp2 * (7 - 114 * cosio2 + 395 * cosio4) +
             temp3 * (3 - 36 * cosio2 + 49 * cosio4);
  const double xhdot1 = -temp1 * cosio;
  nodedot_ = xhdot1 + (0.5 * temp2 * (4 - 19 * cosio2) + 2 * temp3 * (3 - 7 * cosio2)) * cosio;
  omgcof_ = bstar_ * cc3 * std::cos(argpo_);
  xmcof_ = ecco_ > 1e-4 ? -kTwoThirds * coef * bstar_ / eeta : 0;
  nodecf_ = 3.5 * omeosq * xhdot1 * cc1_;
  t2cof_ = 1.5 * cc1_;
  xlcof_ = LongPeriodFactor(sinio, cosio);
  aycof_ = -0.5 * kJ3OverJ2 * sinio;
  // The epoch values of two periodic drag expressions, which `At` subtracts so that these
  // corrections are zero at t = 0.
  delmo_ = std::pow(1 + eta_ * std::cos(mo_), 3);
  sinmao_ = std::sin(mo_);
  x7thm1_ = 7 * cosio2 - 1;

  // The limit equals 6.4 revolutions a day (1440 / 225), tested on the recovered motion. The block
  // needs the secular rates above and must precede the simplified_ test below, because it switches
  // off the higher drag terms for deep-space orbits.
  if (kTwoPi / no_ >= kDeepSpacePeriodMin) {
    DeepSpaceEpoch epoch;
    // Subtracting the large parts first keeps the day's fraction: day 1.5 of 2000 gives 2451543.5
    // − 2433281.5 + 1.5 = 18263.5.
    epoch.DaysSince1950 = (epochJd1_ - kJd1950) + epochJd2_;
    // The improved mode's sidereal time: the IAU 1982 GMST, with UT1 taken as UTC.
    epoch.GreenwichSiderealRad = eraGmst82(epochJd1_, epochJd2_);
    epoch.Eccentricity = ecco_;
    epoch.Inclination = inclo_;
    epoch.Node = nodeo_;
    epoch.Perigee = argpo_;
    epoch.MeanAnomaly = mo_;
    epoch.MeanMotion = no_;
    epoch.MeanAnomalyDot = mdot_;
    epoch.NodeDot = nodedot_;
    epoch.PerigeeDot = argpdot_;
    deep_ = MakeDeepSpaceTerms(epoch);
    simplified_ = true;
  }
  // Coefficients of the higher powers of time in the drag series; they stay zero for simplified
  // orbits.
  if (!simplified_) {
    const double cc1sq = cc1_ * cc1_;
    d2_ = 4 * ao * tsi * cc1sq;
    const double temp = d2_ * tsi * cc1_ / 3;
    d3_ = (17 * ao + sfour) * temp;
    d4_ = 0.5 * temp * ao * tsi * (221 * ao + 31 * sfour) * cc1_;
    t3cof_ = d2_ + 2 * cc1sq;
    t4cof_ = 0.25 * (3 * d3_ + cc1_ * (12 * d2_ + 10 * cc1sq));
    t5cof_ = 0.2 * (3 * d4_ + 12 * cc1_ * d3_ + 6 * d2_ * d2_ + 15 * cc1sq * (2 * d2_ + cc1sq));
  }
}

TemeState Sgp4Orbit::AtJd(double jd1, double jd2) const {
  // Like parts are subtracted before scaling, so the large values cancel first. The caller may
  // split the date differently: 2451544.5 + 0.25 against an epoch of 2451543.5 + 1.0 gives (1 −
  // 0.75) × 1440 = 360 minutes.
  return At(((jd1 - epochJd1_) + (jd2 - epochJd2_)) * 1440);
}

TemeState Sgp4Orbit::At(double t) const {
  TemeState state;
  if (initFault_ != Sgp4Fault::None) {
    state.Fault = initFault_;
    return state;
  }
  // Secular gravity and atmospheric drag.
  const double xmdf = mo_ + mdot_ * t;
  const double argpdf = argpo_ + argpdot_ * t;
  const double nodedf = nodeo_ + nodedot_ * t;
  const double t2 = t * t;
  sgp4::MeanElements mean;
  mean.Perigee = argpdf;
  mean.MeanAnomaly = xmdf;
  mean.Node = nodedf + nodecf_ * t2;
  // Drag acts through three quantities: tempa scales the semi-major axis by its square, tempe is
  // subtracted from the eccentricity, and templ, times the mean motion, advances the mean anomaly.
  double tempa = 1 - cc1_ * t;
  double tempe = bstar_ * cc4_ * t;
  double templ = t2cof_ * t2;
  if (!simplified_) {
    const double delomg = omgcof_ * t;
    const double delm = xmcof_ * (std::pow(1 + eta_ * std::cos(xmdf), 3) - delmo_);
    // What the anomaly gains the perigee loses, so their sum is unchanged. The tempe line below
    // needs this shifted anomaly.
    mean.MeanAnomaly = xmdf + delomg + delm;
    mean.Perigee = argpdf - delomg - delm;
    const double t3 = t2 * t;
    const double t4 = t3 * t;
    tempa -= d2_ * t2 + d3_ * t3 + d4_ * t4;
    tempe += bstar_ * cc5_ * (std::sin(mean.MeanAnomaly) - sinmao_);
    templ += t3cof_ * t3 + t4 * (t4cof_ + t * t5cof_);
  }
  mean.MeanMotion = no_;
  mean.Eccentricity = ecco_;
  mean.Inclination = inclo_;
  // Resonance can change the mean motion, so it is checked afterwards, before the division and
  // fractional power that need it positive.
  if (deep_) ApplyDeepSpaceSecular(*deep_, t, mean);
  if (mean.MeanMotion <= 0) {
    state.Fault = Sgp4Fault::MeanMotion;
    return state;
  }
  const double am = std::pow(kXke / mean.MeanMotion, kTwoThirds) * tempa * tempa;
  const double nm = kXke / std::pow(am, 1.5);
  mean.Eccentricity -= tempe;
  // Slightly negative eccentricities are tolerated: −0.0005 passes and is raised to 1e-6 below,
  // while −0.002 is a fault.
  if (mean.Eccentricity >= 1 || mean.Eccentricity < -0.001 || am < 0.95) {
    state.Fault = Sgp4Fault::MeanElements;
    return state;
  }
  // A vanishing eccentricity would leave the perigee undefined.
  if (mean.Eccentricity < 1e-6) mean.Eccentricity = 1e-6;
  mean.MeanAnomaly += no_ * templ;
  const double xlm = std::fmod(mean.MeanAnomaly + mean.Perigee + mean.Node, kTwoPi);
  mean.Node = std::fmod(mean.Node, kTwoPi);
  mean.Perigee = std::fmod(mean.Perigee, kTwoPi);
  // Rebuilding the anomaly from the wrapped sum keeps the total longitude the same to whole turns.
  // `fmod` keeps the sign, so angles may be negative.
  mean.MeanAnomaly = std::fmod(xlm - mean.Perigee - mean.Node, kTwoPi);

  // Long-period terms: the third bodies' for deep space, then the J3 terms.
  sgp4::MeanElements p = mean;
  // Near-Earth orbits keep their epoch inclination, so the stored factors hold; the deep-space
  // branch recomputes them from the perturbed inclination.
  double aycof = aycof_, xlcof = xlcof_;
  double con41 = con41_, x1mth2 = x1mth2_, x7thm1 = x7thm1_;
  if (deep_) {
    ApplyDeepSpacePeriodics(*deep_, t, p);
    // The same orbit expressed with a positive inclination: −0.01 with node 1 and perigee 2
    // becomes 0.01 with 1 + π and 2 − π, leaving their sum at 3.
    if (p.Inclination < 0) {
      p.Inclination = -p.Inclination;
      p.Node += kPi;
      p.Perigee -= kPi;
    }
    if (p.Eccentricity < 0 || p.Eccentricity > 1) {
      state.Fault = Sgp4Fault::PerturbedElements;
      return state;
    }
    const double sinip = std::sin(p.Inclination), cosip = std::cos(p.Inclination);
    aycof = -0.5 * kJ3OverJ2 * sinip;
    xlcof = LongPeriodFactor(sinip, cosip);
    const double cosisq = cosip * cosip;
    con41 = 3 * cosisq - 1;
    x1mth2 = 1 - cosisq;
    x7thm1 = 7 * cosisq - 1;
  }
  const double sinip = std::sin(p.Inclination), cosip = std::cos(p.Inclination);
  const double axnl = p.Eccentricity * std::cos(p.Perigee);
  double temp = 1 / (am * (1 - p.Eccentricity * p.Eccentricity));
  const double aynl = p.Eccentricity * std::sin(p.Perigee) + temp * aycof;
  const double xl = p.MeanAnomaly + p.Perigee + p.Node + temp * xlcof * axnl;

  // Kepler's equation in the elements (axnl, aynl), Newton steps held to 0.95 rad.
  const double u = std::fmod(xl - p.Node, kTwoPi);
  // The unknown is eccentric anomaly plus perigee, starting from u. With axnl = 0.1, aynl = 0 and
  // u = 1, the first step is 0.0841 / 0.946 = 0.089. The large initial step only ensures that the
  // loop starts.
  double eo1 = u;
  double sineo1 = 0, coseo1 = 0;
  double step = 9999.9;
  for (int k = 0; k < 10 && std::fabs(step) >= 1e-12; ++k) {
    sineo1 = std::sin(eo1);
    coseo1 = std::cos(eo1);
    step = (u - aynl * coseo1 + axnl * sineo1 - eo1) / (1 - coseo1 * axnl - sineo1 * aynl);
    if (std::fabs(step) >= 0.95) step = step > 0 ? 0.95 : -0.95;
    eo1 += step;
  }

  // Short-period terms.
  const double ecose = axnl * coseo1 + aynl * sineo1;
  const double esine = axnl * sineo1 - aynl * coseo1;
  const double el2 = axnl * axnl + aynl * aynl;
  const double pl = am * (1 - el2);
  // The J3 term in aynl can push el2 above 1 even after the earlier eccentricity checks; this test
  // protects the square roots below.
  if (pl < 0) {
    state.Fault = Sgp4Fault::SemiLatusRectum;
    return state;
  }
  const double rl = am * (1 - ecose);
  const double rdotl = std::sqrt(am) * esine / rl;
  const double rvdotl = std::sqrt(pl) / rl;
  const double betal = std::sqrt(1 - el2);
  temp = esine / (1 + betal);
  const double sinu = am / rl * (sineo1 - aynl - axnl * temp);
  const double cosu = am / rl * (coseo1 - axnl + aynl * temp);
  double su = std::atan2(sinu, cosu);
  // Double-angle values come from the uncorrected angle without further trigonometry; the J2
  // corrections below all use them, even after su changes.
  const double sin2u = (cosu + cosu) * sinu;
  const double cos2u = 1 - 2 * sinu * sinu;
  temp = 1 / pl;
  const double temp1 = 0.5 * kJ2 * temp;
  const double temp2 = temp1 * temp;
  const double mrt = rl * (1 - 1.5 * temp2 * betal * con41) + 0.5 * temp1 * x1mth2 * cos2u;
  su -= 0.25 * temp2 * x7thm1 * sin2u;
  const double xnode = p.Node + 1.5 * temp2 * cosip * sin2u;
  const double xinc = p.Inclination + 1.5 * temp2 * cosip * sinip * cos2u;
  const double mvt = rdotl - nm * temp1 * x1mth2 * sin2u / kXke;
  const double rvdot = rvdotl + nm * temp1 * (x1mth2 * cos2u + 1.5 * con41) / kXke;

  // Unit vectors to the satellite and along its motion.
  const double sinsu = std::sin(su), cossu = std::cos(su);
  const double snod = std::sin(xnode), cnod = std::cos(xnode);
  const double sini = std::sin(xinc), cosi = std::cos(xinc);
  const double xmx = -snod * cosi;
  const double xmy = cnod * cosi;
  const Vector3 toward{xmx * sinsu + cnod * cossu, xmy * sinsu + snod * cossu, sini * sinsu};
  const Vector3 along{xmx * cossu - cnod * sinsu, xmy * cossu - snod * sinsu, sini * cossu};
  // Velocities up to here are in units of kXke Earth radii per minute, hence the division by 60.
  const double kmPerSecond = kEarthRadiusKm * kXke / 60;
  state.PositionKm = Scaled(toward, mrt * kEarthRadiusKm);
  state.VelocityKmPerS = Scaled(Plus(Scaled(toward, mvt), Scaled(along, rvdot)), kmPerSecond);
  // Unlike the other faults, this one leaves the computed position and velocity filled in.
  if (mrt < 1) state.Fault = Sgp4Fault::Decayed;
  return state;
}

}  // namespace kestrava
