#include "satellites/frame_crossings.h"

#include <erfa.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "astro/delta_t.h"
#include "common/angles.h"
#include "satellites/satellite_place.h"

namespace kestrava {
namespace {

constexpr double kMjdZero = 2400000.5;
constexpr double kSecondsPerDay = 86400;
constexpr double kEarthMuKm3PerS2 = 398600.8;  // WGS-72, as the propagator's
constexpr double kEarthEquatorialRadiusKm = 6378.137;
// The highest observer and the fastest ground speed an observer is carried at.
constexpr double kHighestObserverKm = 9;
constexpr double kObserverSpeedKmPerS = 0.47;

// The frame's axes, fixed for the span: the precession of a few hours is
// nothing at a frame's scale.
struct FrameAxes {
  Vector3 Centre, Right, Up;
  double HalfWidthTan = 0, HalfHeightTan = 0;
  double CircleRad = 0;  // the radius of the circle round the frame
};

FrameAxes AxesOf(const SkyFrame& frame) {
  FrameAxes axes;
  axes.Centre = Unit(frame.CentreOfDate);
  // Towards the pole along the sky, and east; at the pole any north will do.
  Vector3 north = Minus(Vector3{0, 0, 1}, Scaled(axes.Centre, axes.Centre[2]));
  if (Length(north) < 1e-12) north = {1, 0, 0};
  north = Unit(north);
  const Vector3 east = Cross(north, axes.Centre);
  const double pa = DegreesToRadians(frame.PositionAngleDeg);
  axes.Up = Plus(Scaled(north, std::cos(pa)), Scaled(east, std::sin(pa)));
  axes.Right = Minus(Scaled(north, std::sin(pa)), Scaled(east, std::cos(pa)));
  axes.HalfWidthTan = std::tan(DegreesToRadians(frame.WidthDeg) / 2);
  axes.HalfHeightTan = std::tan(DegreesToRadians(frame.HeightDeg) / 2);
  axes.CircleRad = std::atan(std::hypot(axes.HalfWidthTan, axes.HalfHeightTan));
  return axes;
}

// The most radians per second the satellite can move across the observer's
// sky: the perigee's speed (with room for the perturbations) and the
// observer's own over the least distance between them.
double FastestAngularSpeed(const TwoLineElements& set) {
  const double n = set.MeanMotionRevPerDay * 2 * kPi / kSecondsPerDay;
  const double a = std::cbrt(kEarthMuKm3PerS2 / (n * n));
  const double e = std::clamp(set.Eccentricity, 0.0, 0.99);
  const double perigee = a * (1 - e);
  const double speed = 1.1 * std::sqrt(kEarthMuKm3PerS2 * (1 + e) / perigee) + kObserverSpeedKmPerS;
  const double nearest =
      std::max(0.97 * perigee - kEarthEquatorialRadiusKm - kHighestObserverKm, 50.0);
  return speed / nearest;
}

struct Sample {
  double Mjd = 0;
  bool Inside = false;
  double SeparationRad = 0;
  FramePoint Point;
};

class FrameSampler {
 public:
  FrameSampler(const Sgp4Orbit& orbit, const Observer& observer, const SkyFrame& frame,
               double mjd)
      : orbit_(orbit), observerKm_(ObserverEarthFixedKm(observer)),
        horizon_(EarthFixedToHorizon(observer)), axes_(AxesOf(frame)), turn_(EarthTurnAt(mjd)) {}

  const FrameAxes& Axes() const { return axes_; }

  std::optional<Sample> At(double mjd) const {
    const SatelliteLook look = LookAtSatellite(orbit_, observerKm_, horizon_, mjd);
    if (look.Fault != Sgp4Fault::None) return std::nullopt;
    const Vector3 observerTeme = EarthFixedToTeme(observerKm_, MeanSiderealRad(mjd));
    const Vector3 seen = TemeToOfDate(Unit(Minus(look.TemeKm, observerTeme)), turn_);
    Sample s;
    s.Mjd = mjd;
    const double along = Dot(seen, axes_.Centre);
    s.SeparationRad = std::acos(std::clamp(along, -1.0, 1.0));
    s.Point.UtcMjd = mjd;
    s.Point.AltitudeDeg = look.Horizon.AltitudeDeg;
    if (along > 0) {
      const double right = Dot(seen, axes_.Right) / along;
      const double up = Dot(seen, axes_.Up) / along;
      s.Point.RightDeg = RadiansToDegrees(std::atan(right));
      s.Point.UpDeg = RadiansToDegrees(std::atan(up));
      s.Inside = look.Horizon.AltitudeDeg > 0 && std::fabs(right) <= axes_.HalfWidthTan &&
                 std::fabs(up) <= axes_.HalfHeightTan;
    }
    return s;
  }

  // The sample where the satellite goes in or out between two of either
  // state, to a millisecond; the one on the inside's side.
  Sample Boundary(Sample outside, Sample inside) const {
    while (std::fabs(inside.Mjd - outside.Mjd) * kSecondsPerDay > 1e-3) {
      const std::optional<Sample> middle = At((inside.Mjd + outside.Mjd) / 2);
      if (!middle) break;
      (middle->Inside ? inside : outside) = *middle;
    }
    return inside;
  }

  FramePoint Lit(FramePoint point) const {
    const SatelliteLook look = LookAtSatellite(orbit_, observerKm_, horizon_, point.UtcMjd);
    point.Sunlit = IsSunlit(look.TemeKm, SunTemeKm(point.UtcMjd));
    return point;
  }

 private:
  const Sgp4Orbit& orbit_;
  Vector3 observerKm_;
  Matrix3 horizon_;
  FrameAxes axes_;
  EarthTurn turn_;
};

}  // namespace

Vector3 OfDateOfJ2000(double raDeg, double decDeg, double utcMjd) {
  const double tt = utcMjd + DeltaTSeconds(DecimalYearOfMjd(utcMjd)) / kSecondsPerDay;
  double pn[3][3], j2000[3], ofDate[3];
  eraPnm00b(kMjdZero, tt, pn);
  eraS2c(DegreesToRadians(raDeg), DegreesToRadians(decDeg), j2000);
  eraRxp(pn, j2000, ofDate);
  return {ofDate[0], ofDate[1], ofDate[2]};
}

Vector3 TypedCentreOfDate(double raDeg, double decDeg, bool ofDate, double utcMjd) {
  if (!ofDate) return OfDateOfJ2000(raDeg, decDeg, utcMjd);
  double v[3];
  eraS2c(DegreesToRadians(raDeg), DegreesToRadians(decDeg), v);
  return {v[0], v[1], v[2]};
}

std::vector<FrameCrossing> FindFrameCrossings(const Sgp4Orbit& orbit, const TwoLineElements& set,
                                              const Observer& observer, const SkyFrame& frame,
                                              double fromMjd, double toMjd) {
  std::vector<FrameCrossing> crossings;
  const FrameSampler sampler(orbit, observer, frame, (fromMjd + toMjd) / 2);
  const FrameAxes& axes = sampler.Axes();
  const double fastest = FastestAngularSpeed(set);
  // Near the frame the step lets the satellite move a tenth of its narrow side.
  const double narrowRad = 2 * std::atan(std::min(axes.HalfWidthTan, axes.HalfHeightTan));
  const double finestSeconds = std::clamp(narrowRad / 10 / fastest, 1e-3, 60.0);
  std::optional<Sample> previous = sampler.At(fromMjd);
  if (!previous) return crossings;
  std::optional<Sample> entry;
  if (previous->Inside) entry = previous;
  while (previous->Mjd < toMjd) {
    const double gapSeconds = (previous->SeparationRad - axes.CircleRad) / fastest;
    const double step = std::max(finestSeconds, gapSeconds);
    const std::optional<Sample> next =
        sampler.At(std::min(previous->Mjd + step / kSecondsPerDay, toMjd));
    if (!next) break;
    if (next->Inside && !entry) {
      entry = sampler.Boundary(*previous, *next);
    } else if (!next->Inside && entry) {
      crossings.push_back(
          {sampler.Lit(entry->Point), sampler.Lit(sampler.Boundary(*next, *previous).Point)});
      entry.reset();
    }
    previous = next;
  }
  if (entry) crossings.push_back({sampler.Lit(entry->Point), sampler.Lit(previous->Point)});
  return crossings;
}

}  // namespace kestrava
