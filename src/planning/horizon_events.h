#pragma once

#include <functional>
#include <optional>
#include <vector>

namespace kestrava {

// Where a body stands at one instant, as the solver needs it.
struct BodySample {
  double AltitudeDeg = 0;      // geometric altitude of the centre, no refraction
  double HourAngleDeg = 0;     // local hour angle, west positive, any turn
  double SemiDiameterDeg = 0;  // 0 for stars and for planets taken at their centre
  // The body's horizontal parallax when AltitudeDeg is geocentric (the Moon
  // from a geocentric place); 0 when the altitude is already topocentric.
  double HorizontalParallaxDeg = 0;
};

// Where a body stands at an instant given as a Modified Julian Date (UT).
using BodySampler = std::function<BodySample(double mjdUt)>;

// Refraction at the horizon: a body whose centre is 34' below the geometric
// horizon is seen on it.
inline constexpr double kHorizonRefractionDeg = 34.0 / 60;

// The geometric altitude of the centre at which a body rises or sets: the
// centre for a point, the upper limb for a disc, on the refracted horizon
// lowered by horizonDipDeg: -34' - semi-diameter + parallax - dip. The dip
// (degrees) is 0 for the standard horizon of the almanacs, whatever the
// place's height above the sea; it is the observer's own setting for a place
// high above its surroundings.
double RiseSetAltitudeDeg(const BodySample& sample, double horizonDipDeg);

// One crossing of an altitude, rising or setting.
struct AltitudeCrossing {
  double MjdUt = 0;
  bool Rising = false;
};

// Every crossing of the altitude that altitudeAt gives for each sample, in
// [startMjd, startMjd + days), in time order, each to within a second.
// Looks at the body every kSampleStepDays and, where a sample comes nearer the
// altitude than both its neighbours, at the turning point between them, so a
// brief dip below the altitude is found too.
inline constexpr double kSampleStepDays = 10.0 / 1440;
std::vector<AltitudeCrossing> FindAltitudeCrossings(
    const BodySampler& body, const std::function<double(const BodySample&)>& altitudeAt,
    double startMjd, double days);

// How a day or a passage is when the body neither rises nor sets.
enum class DayKind {
  RisesOrSets,  // at least one of the two happens
  AlwaysUp,     // circumpolar for the day (or the midnight Sun)
  AlwaysDown,   // never rises that day (or the polar night)
};

// Every rise, transit and set of one day, each list in time order: a star
// can culminate twice in a day, and near the polar circles the Sun can set,
// rise and set again.
struct HorizonDay {
  DayKind Kind = DayKind::RisesOrSets;
  std::vector<double> Rises;     // MJD, UT
  std::vector<double> Transits;  // upper culminations, also when it stays up or down
  std::vector<double> Sets;
};

// The events of the day [startMjd, startMjd + 1) (the user's local day, its
// midnight in UT) over a horizon dipped by horizonDipDeg.
HorizonDay FindHorizonDay(const BodySampler& body, double startMjd, double horizonDipDeg);

// The first of a list of events in time order, as the almanacs give a day's.
std::optional<double> FirstEvent(const std::vector<double>& times);

// A stay of the body on one side of an altitude: the crossing that began it
// and the one that ends it, each looked for within kStayLookDays; one is
// missing where the body stays on that side longer.
inline constexpr double kStayLookDays = 2;
struct AltitudeStay {
  bool Now = false;             // whether the body is on that side at the moment asked
  std::optional<double> Start;  // MJD, UT
  std::optional<double> End;
};

// The stay above (or below) the altitude that holds mjdUt, or when the body
// is on the other side then, the next one.
AltitudeStay FindAltitudeStay(const BodySampler& body,
                              const std::function<double(const BodySample&)>& altitudeAt,
                              double mjdUt, bool above);

// The passage above the horizon that holds mjdUt, or the next one when the
// body is down then: the rise that begins it, the transit within it and the
// set that ends it. Where it neither rises nor sets within the look, the kind
// says whether it stays up or down, and the transit is the next one.
struct HorizonPassage {
  bool Up = false;  // at mjdUt
  DayKind Kind = DayKind::RisesOrSets;
  std::optional<double> Rise;  // MJD, UT
  std::optional<double> Transit;
  std::optional<double> Set;
};
HorizonPassage FindHorizonPassage(const BodySampler& body, double mjdUt, double horizonDipDeg);

// The Sun's centre at these altitudes ends and begins the twilights.
inline constexpr double kCivilTwilightDeg = -6;
inline constexpr double kNauticalTwilightDeg = -12;
inline constexpr double kAstronomicalTwilightDeg = -18;

// Every dawn and dusk of one twilight within the day [startMjd, startMjd + 1),
// in time order: the Sun's centre crossing the altitude upwards and
// downwards. None when the Sun stays above or below; two dusks when the
// night of the twilight ends just after one midnight and begins again just
// before the next.
struct TwilightDay {
  std::vector<double> Dawns;  // MJD, UT
  std::vector<double> Dusks;
};

TwilightDay FindTwilightDay(const BodySampler& sun, double startMjd, double sunAltitudeDeg);

}  // namespace kestrava
