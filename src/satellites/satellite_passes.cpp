#include "satellites/satellite_passes.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "astro/horizontal.h"
#include "common/angles.h"
#include "satellites/satellite_place.h"

namespace kestrava {
namespace {

constexpr double kSecondsPerDay = 86400;
// The search's step is the altitude's distance from the horizon times these,
// which no satellite's altitude outruns: below the horizon an orbit's altitude
// moves under 0.5 deg/s, above it under 1 deg/s but for the fastest overhead.
constexpr double kStepSecondsPerDegreeBelow = 2;
constexpr double kStepSecondsPerDegreeAbove = 1;
constexpr double kShortestStepSeconds = 5;
constexpr double kLongestStepSeconds = 300;
// Moments are found to this, days (0.05 s).
constexpr double kMomentDays = 0.05 / kSecondsPerDay;
// A pass's light and the Sun are sampled this often, days, then refined.
constexpr double kPassSampleDays = 5 / kSecondsPerDay;
// The longest a pass is followed before it is given up as never setting, days.
constexpr double kLongestPassDays = 2;

struct Sky {
  const Sgp4Orbit& Orbit;
  Vector3 ObserverKm;
  Matrix3 ToHorizon;
  SatelliteLook At(double mjd) const { return LookAtSatellite(Orbit, ObserverKm, ToHorizon, mjd); }
};

// The instant in (before, after] where a condition true at after turns false
// going back, found by halving.
double Boundary(double before, double after, const std::function<bool(double)>& holds) {
  while (after - before > kMomentDays) {
    const double middle = 0.5 * (before + after);
    if (holds(middle)) after = middle;
    else before = middle;
  }
  return after;
}

PassMoment MomentAt(const Sky& sky, double mjd) {
  const SatelliteLook look = sky.At(mjd);
  return {mjd, look.Horizon.AzimuthDeg, look.Horizon.AltitudeDeg};
}

// The highest point between rise and set, by golden-section search.
PassMoment Culmination(const Sky& sky, double rise, double set) {
  const double ratio = (std::sqrt(5.0) - 1) / 2;
  double a = rise, b = set;
  double c = b - ratio * (b - a), d = a + ratio * (b - a);
  double fc = sky.At(c).Horizon.AltitudeDeg, fd = sky.At(d).Horizon.AltitudeDeg;
  while (b - a > kMomentDays) {
    if (fc > fd) {
      b = d, d = c, fd = fc;
      c = b - ratio * (b - a);
      fc = sky.At(c).Horizon.AltitudeDeg;
    } else {
      a = c, c = d, fc = fd;
      d = a + ratio * (b - a);
      fd = sky.At(d).Horizon.AltitudeDeg;
    }
  }
  return MomentAt(sky, 0.5 * (a + b));
}

double SunAltitudeDeg(const Vector3& sunTeme, const Matrix3& toHorizon, double mjd) {
  const Vector3 sun = TemeToEarthFixed(Unit(sunTeme), MeanSiderealRad(mjd));
  return RadiansToDegrees(std::asin(std::clamp(Rotated(toHorizon, sun)[2], -1.0, 1.0)));
}

// The light of a pass: shadow, the part that can be seen and its brightest magnitude.
void FollowLight(const Sky& sky, std::optional<double> standardMagnitude, SatellitePass& pass) {
  // The Sun moves 0.04 degrees in a long pass: one direction serves it all.
  const Vector3 sunTeme = SunTemeKm(pass.Culmination.UtcMjd);
  const auto sunlit = [&](double mjd) {
    const SatelliteLook look = sky.At(mjd);
    return look.Fault == Sgp4Fault::None && IsSunlit(look.TemeKm, sunTeme);
  };
  const auto visible = [&](double mjd) {
    return sunlit(mjd) && SunAltitudeDeg(sunTeme, sky.ToHorizon, mjd) < kDarkEnoughSunAltitudeDeg;
  };
  const double from = pass.Rise.UtcMjd, to = pass.Set.UtcMjd;
  bool wasSunlit = sunlit(from), wasVisible = visible(from);
  if (wasVisible) pass.VisibleFromMjd = from;
  double previous = from;
  for (double t = std::min(from + kPassSampleDays, to);; t = std::min(t + kPassSampleDays, to)) {
    const bool isSunlit = sunlit(t), isVisible = visible(t);
    if (isSunlit != wasSunlit) {
      const double at = Boundary(previous, t, [&](double m) { return sunlit(m) == isSunlit; });
      if (isSunlit) pass.ShadowExitMjd = at;
      else if (!pass.ShadowEntryMjd) pass.ShadowEntryMjd = at;
    }
    if (isVisible != wasVisible) {
      const double at = Boundary(previous, t, [&](double m) { return visible(m) == isVisible; });
      if (isVisible && !pass.VisibleFromMjd) pass.VisibleFromMjd = at;
      if (!isVisible) pass.VisibleToMjd = at;
    }
    if (isVisible && standardMagnitude) {
      const SatelliteLook look = sky.At(t);
      const double magnitude = SatelliteMagnitudeAt(
          *standardMagnitude, look.TemeKm, EarthFixedToTeme(sky.ObserverKm, MeanSiderealRad(t)),
          sunTeme);
      if (!pass.BrightestMagnitude || magnitude < *pass.BrightestMagnitude)
        pass.BrightestMagnitude = magnitude;
    }
    wasSunlit = isSunlit;
    wasVisible = isVisible;
    previous = t;
    if (t >= to) break;
  }
  if (pass.VisibleFromMjd && !pass.VisibleToMjd) pass.VisibleToMjd = to;
}

}  // namespace

double SatelliteMagnitude(double standardMagnitude, double rangeKm, double phaseAngleRad) {
  const double phase = std::sin(phaseAngleRad) + (kPi - phaseAngleRad) * std::cos(phaseAngleRad);
  return standardMagnitude - 15 + 5 * std::log10(rangeKm) - 2.5 * std::log10(std::max(phase, 1e-9));
}

double SatelliteMagnitudeAt(double standardMagnitude, const Vector3& satelliteKm,
                            const Vector3& observerKm, const Vector3& sunKm) {
  const Vector3 toObserver = Minus(observerKm, satelliteKm);
  const Vector3 toSun = Minus(sunKm, satelliteKm);
  const double phase = std::acos(std::clamp(Dot(Unit(toObserver), Unit(toSun)), -1.0, 1.0));
  return SatelliteMagnitude(standardMagnitude, Length(toObserver), phase);
}

std::vector<SatellitePass> FindPasses(const Sgp4Orbit& orbit, const Observer& observer,
                                      double fromMjd, double toMjd,
                                      std::optional<double> standardMagnitude) {
  const Sky sky{orbit, ObserverEarthFixedKm(observer), EarthFixedToHorizon(observer)};
  std::vector<SatellitePass> passes;
  const auto up = [&](double mjd) { return sky.At(mjd).Horizon.AltitudeDeg > 0; };
  const auto stepDays = [](double altitudeDeg) {
    const double perDegree =
        altitudeDeg > 0 ? kStepSecondsPerDegreeAbove : kStepSecondsPerDegreeBelow;
    return std::clamp(std::fabs(altitudeDeg) * perDegree, kShortestStepSeconds,
                      kLongestStepSeconds) / kSecondsPerDay;
  };
  double t = fromMjd;
  SatelliteLook look = sky.At(t);
  // A pass in progress at the start is not a rise: wait for its set.
  bool wasUp = look.Horizon.AltitudeDeg > 0;
  bool rising = false;
  double rise = 0;
  while (look.Fault == Sgp4Fault::None && (t < toMjd || rising)) {
    if (rising && t - rise > kLongestPassDays) break;
    const double next = t + stepDays(look.Horizon.AltitudeDeg);
    const SatelliteLook ahead = sky.At(next);
    if (ahead.Fault != Sgp4Fault::None) break;
    const bool isUp = ahead.Horizon.AltitudeDeg > 0;
    if (isUp && !wasUp && next > fromMjd) {
      const double at = Boundary(t, next, up);
      rising = at < toMjd;
      rise = at;
    } else if (!isUp && wasUp && rising) {
      SatellitePass pass;
      pass.Rise = MomentAt(sky, rise);
      pass.Set = MomentAt(sky, Boundary(t, next, [&](double m) { return !up(m); }));
      pass.Culmination = Culmination(sky, pass.Rise.UtcMjd, pass.Set.UtcMjd);
      FollowLight(sky, standardMagnitude, pass);
      passes.push_back(pass);
      rising = false;
    }
    wasUp = isUp;
    t = next;
    look = ahead;
  }
  return passes;
}

}  // namespace kestrava
