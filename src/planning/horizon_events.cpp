#include "planning/horizon_events.h"

#include <algorithm>
#include <cmath>

#include "common/angles.h"

namespace kestrava {

namespace {

constexpr double kSecondDays = 1.0 / 86400;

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

// The instant in [a, b] where f is least, to within a second (golden
// section: f is taken to have one minimum there).
double GoldenMinimum(const std::function<double(double)>& f, double a, double b) {
  const double ratio = (std::sqrt(5.0) - 1) / 2;
  double c = b - ratio * (b - a), d = a + ratio * (b - a);
  double fc = f(c), fd = f(d);
  while (b - a > kSecondDays) {
    if (fc < fd) {
      b = d;
      d = c;
      fd = fc;
      c = b - ratio * (b - a);
      fc = f(c);
    } else {
      a = c;
      c = d;
      fc = fd;
      d = a + ratio * (b - a);
      fd = f(d);
    }
  }
  return 0.5 * (a + b);
}

// Every upper culmination in [start, start + days), in time order: the hour
// angle passing zero from east to west.
std::vector<double> FindTransits(const BodySampler& body, double start, double days) {
  // Folded about the meridian, so the transit is the hour angle's zero.
  const auto hourAngle = [&body](double t) { return SignedDegrees(body(t).HourAngleDeg); };
  const int steps = static_cast<int>(std::ceil(days / kSampleStepDays));
  std::vector<double> transits;
  double t0 = start;
  double h0 = hourAngle(t0);
  for (int i = 1; i <= steps; ++i) {
    const double t1 = std::min(start + i * kSampleStepDays, start + days);
    const double h1 = hourAngle(t1);
    // A change from minus to plus near zero, not the jump at 180 degrees.
    if (h0 < 0 && h1 >= 0 && h1 - h0 < 180) transits.push_back(Bisect(hourAngle, t0, t1, h0));
    t0 = t1;
    h0 = h1;
  }
  return transits;
}

}  // namespace

double RiseSetAltitudeDeg(const BodySample& sample, double horizonDipDeg) {
  return -kHorizonRefractionDeg - sample.SemiDiameterDeg + sample.HorizontalParallaxDeg -
         horizonDipDeg;
}

std::vector<AltitudeCrossing> FindAltitudeCrossings(
    const BodySampler& body, const std::function<double(const BodySample&)>& altitudeAt,
    double startMjd, double days) {
  const auto above = [&](double t) {
    const BodySample s = body(t);
    return s.AltitudeDeg - altitudeAt(s);
  };
  const int steps = static_cast<int>(std::ceil(days / kSampleStepDays));
  std::vector<double> t(steps + 1), f(steps + 1);
  for (int i = 0; i <= steps; ++i) {
    t[i] = std::min(startMjd + i * kSampleStepDays, startMjd + days);
    f[i] = above(t[i]);
  }
  std::vector<AltitudeCrossing> crossings;
  for (int i = 1; i <= steps; ++i) {
    if ((f[i - 1] > 0) != (f[i] > 0)) {
      crossings.push_back({Bisect(above, t[i - 1], t[i], f[i - 1]), f[i] > 0});
    } else if (i < steps && (f[i + 1] > 0) == (f[i] > 0)) {
      // A sample nearer the altitude than both neighbours may hide a brief
      // dip below it (or rise above it) between them, as near the polar
      // circles: look at the turning point itself.
      const double sign = f[i] > 0 ? 1 : -1;
      if (sign * f[i] >= sign * f[i - 1] || sign * f[i] >= sign * f[i + 1]) continue;
      const auto towards = [&](double x) { return sign * above(x); };
      const double turn = GoldenMinimum(towards, t[i - 1], t[i + 1]);
      const double fTurn = above(turn);
      if ((fTurn > 0) == (f[i] > 0)) continue;
      crossings.push_back({Bisect(above, t[i - 1], turn, f[i - 1]), fTurn > 0});
      crossings.push_back({Bisect(above, turn, t[i + 1], fTurn), fTurn < 0});
    }
  }
  return crossings;
}

HorizonDay FindHorizonDay(const BodySampler& body, double startMjd, double horizonDipDeg) {
  const auto horizon = [horizonDipDeg](const BodySample& s) {
    return RiseSetAltitudeDeg(s, horizonDipDeg);
  };
  HorizonDay day;
  for (const AltitudeCrossing& c : FindAltitudeCrossings(body, horizon, startMjd, 1.0))
    (c.Rising ? day.Rises : day.Sets).push_back(c.MjdUt);
  day.Transits = FindTransits(body, startMjd, 1.0);
  if (day.Rises.empty() && day.Sets.empty()) {
    const BodySample s = body(startMjd);
    day.Kind = s.AltitudeDeg > horizon(s) ? DayKind::AlwaysUp : DayKind::AlwaysDown;
  }
  return day;
}

std::optional<double> FirstEvent(const std::vector<double>& times) {
  if (times.empty()) return std::nullopt;
  return times.front();
}

AltitudeStay FindAltitudeStay(const BodySampler& body,
                              const std::function<double(const BodySample&)>& altitudeAt,
                              double mjdUt, bool above) {
  // Outwards a quarter of a day at a time: most stays end within the first.
  constexpr double kQuarter = 0.25;
  const auto firstAfter = [&](double from) -> std::optional<double> {
    for (double ahead = 0; ahead < kStayLookDays; ahead += kQuarter) {
      const auto crossings = FindAltitudeCrossings(body, altitudeAt, from + ahead, kQuarter);
      if (!crossings.empty()) return crossings.front().MjdUt;
    }
    return std::nullopt;
  };
  const auto lastBefore = [&](double to) -> std::optional<double> {
    for (double back = kQuarter; back <= kStayLookDays; back += kQuarter) {
      const auto crossings = FindAltitudeCrossings(body, altitudeAt, to - back, kQuarter);
      if (!crossings.empty()) return crossings.back().MjdUt;
    }
    return std::nullopt;
  };
  const BodySample now = body(mjdUt);
  AltitudeStay stay;
  stay.Now = (now.AltitudeDeg > altitudeAt(now)) == above;
  if (stay.Now) {
    stay.Start = lastBefore(mjdUt);
    stay.End = firstAfter(mjdUt);
  } else {
    stay.Start = firstAfter(mjdUt);
    // Past the start, which the bisection leaves within half a second.
    if (stay.Start) stay.End = firstAfter(*stay.Start + 2 * kSecondDays);
  }
  return stay;
}

HorizonPassage FindHorizonPassage(const BodySampler& body, double mjdUt, double horizonDipDeg) {
  // A little over a day: the Moon comes back to the meridian every 1.035 days.
  constexpr double kTransitLookDays = 1.1;
  const AltitudeStay stay = FindAltitudeStay(
      body, [horizonDipDeg](const BodySample& s) { return RiseSetAltitudeDeg(s, horizonDipDeg); },
      mjdUt, true);
  HorizonPassage passage;
  passage.Up = stay.Now;
  passage.Rise = stay.Start;
  passage.Set = stay.End;
  if (!passage.Rise && !passage.Set) {
    passage.Kind = stay.Now ? DayKind::AlwaysUp : DayKind::AlwaysDown;
    passage.Transit = FirstEvent(FindTransits(body, mjdUt, kTransitLookDays));
    return passage;
  }
  const double from = passage.Rise.value_or(mjdUt);
  const double to = passage.Set.value_or(from + kTransitLookDays);
  passage.Transit = FirstEvent(FindTransits(body, from, to - from));
  return passage;
}

TwilightDay FindTwilightDay(const BodySampler& sun, double startMjd, double sunAltitudeDeg) {
  const auto altitude = [sunAltitudeDeg](const BodySample&) { return sunAltitudeDeg; };
  TwilightDay day;
  for (const AltitudeCrossing& c : FindAltitudeCrossings(sun, altitude, startMjd, 1.0))
    (c.Rising ? day.Dawns : day.Dusks).push_back(c.MjdUt);
  return day;
}

}  // namespace kestrava
