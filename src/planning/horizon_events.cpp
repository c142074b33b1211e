#include "planning/horizon_events.h"

#include <algorithm>
#include <cmath>

namespace kestrava {

namespace {

constexpr double kSecondDays = 1.0 / 86400;

// The hour angle folded into (-180, 180], so the transit is its zero.
double CentredHourAngle(double degrees) {
  double h = std::fmod(degrees, 360.0);
  if (h > 180) h -= 360;
  if (h <= -180) h += 360;
  return h;
}

// Halves [a, b] around a change of sign of f until it is a second wide.
double Bisect(const std::function<double(double)>& f, double a, double b, double fa) {
  while (b - a > kSecondDays) {
    const double mid = 0.5 * (a + b);
    const double fm = f(mid);
    if ((fm > 0) == (fa > 0)) {
      a = mid;
      fa = fm;
    } else {
      b = mid;
    }
  }
  return 0.5 * (a + b);
}

// The instant of the upper culmination in [start, start + days): the hour
// angle passing zero from east to west.
std::optional<double> FindTransit(const BodySampler& body, double start, double days) {
  const auto hourAngle = [&body](double t) { return CentredHourAngle(body(t).HourAngleDeg); };
  const int steps = static_cast<int>(std::ceil(days / kSampleStepDays));
  double t0 = start;
  double h0 = hourAngle(t0);
  for (int i = 1; i <= steps; ++i) {
    const double t1 = std::min(start + i * kSampleStepDays, start + days);
    const double h1 = hourAngle(t1);
    // A change from minus to plus near zero, not the jump at 180 degrees.
    if (h0 < 0 && h1 >= 0 && h1 - h0 < 180) return Bisect(hourAngle, t0, t1, h0);
    t0 = t1;
    h0 = h1;
  }
  return std::nullopt;
}

}  // namespace

double HorizonDipDeg(double elevationMetres) {
  return elevationMetres > 0 ? 1.76 / 60 * std::sqrt(elevationMetres) : 0;
}

double RiseSetAltitudeDeg(const BodySample& sample, double elevationMetres) {
  return -kHorizonRefractionDeg - sample.SemiDiameterDeg + sample.HorizontalParallaxDeg -
         HorizonDipDeg(elevationMetres);
}

std::vector<AltitudeCrossing> FindAltitudeCrossings(
    const BodySampler& body, const std::function<double(const BodySample&)>& altitudeAt,
    double startMjd, double days) {
  const auto above = [&](double t) {
    const BodySample s = body(t);
    return s.AltitudeDeg - altitudeAt(s);
  };
  std::vector<AltitudeCrossing> crossings;
  const int steps = static_cast<int>(std::ceil(days / kSampleStepDays));
  double t0 = startMjd;
  double f0 = above(t0);
  for (int i = 1; i <= steps; ++i) {
    const double t1 = std::min(startMjd + i * kSampleStepDays, startMjd + days);
    const double f1 = above(t1);
    if ((f0 > 0) != (f1 > 0)) crossings.push_back({Bisect(above, t0, t1, f0), f1 > 0});
    t0 = t1;
    f0 = f1;
  }
  return crossings;
}

HorizonEvents FindHorizonEvents(const BodySampler& body, double startMjd, double elevationMetres) {
  const auto horizon = [elevationMetres](const BodySample& s) {
    return RiseSetAltitudeDeg(s, elevationMetres);
  };
  HorizonEvents events;
  for (const AltitudeCrossing& c : FindAltitudeCrossings(body, horizon, startMjd, 1.0)) {
    std::optional<double>& slot = c.Rising ? events.Rise : events.Set;
    if (!slot) slot = c.MjdUt;
  }
  events.Transit = FindTransit(body, startMjd, 1.0);
  if (!events.Rise && !events.Set) {
    const BodySample s = body(startMjd);
    events.Kind = s.AltitudeDeg > horizon(s) ? DayKind::AlwaysUp : DayKind::AlwaysDown;
  }
  return events;
}

TwilightEvents FindTwilight(const BodySampler& sun, double startMjd, double sunAltitudeDeg) {
  const auto altitude = [sunAltitudeDeg](const BodySample&) { return sunAltitudeDeg; };
  TwilightEvents twilight;
  for (const AltitudeCrossing& c : FindAltitudeCrossings(sun, altitude, startMjd, 1.0)) {
    std::optional<double>& slot = c.Rising ? twilight.Dawn : twilight.Dusk;
    if (!slot) slot = c.MjdUt;
  }
  return twilight;
}

}  // namespace kestrava
