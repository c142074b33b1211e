// Sun and Moon events by the program's true-sky engine (the shipped Chebyshev
// ephemeris) and the solver, against PyEphem.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>

#include "astro/shipped_ephemeris.h"
#include "common/solar_system_object.h"
#include "planning/horizon_events.h"
#include "planning/true_samplers.h"

namespace kestrava {
namespace {

// One expected event. The time in utc carries no date: it counts from 0 h UT of day, so at 139.7 E
// the Sun's set at 07:52:21 stands before its rise at 21:48:33 in the same UT day. An event with
// no row for a place and day, such as the Moon's transit at 35 N on January 15, is not checked.
struct ReferenceEvent {
  double latitude, longitude;
  const char* day;    // UT date whose 24 hours are searched
  const char* body;   // "sun" or "moon"
  const char* event;  // rise, transit, set, civil_dawn ... astronomical_dusk
  const char* utc;    // HH:MM:SS, or "circumpolar" / "never" for the whole day
};

// From tools/reference_rise_set.py --year 2026 (PyEphem 4.1.4): 34' refraction,
// upper limb, the Moon seen from the place, sea level.
constexpr ReferenceEvent kReference[] = {
    {0, 0, "2026-01-15", "sun", "rise", "06:05:43"},
    {0, 0, "2026-01-15", "sun", "set", "18:13:03"},
    {0, 0, "2026-01-15", "sun", "transit", "12:09:23"},
    {0, 0, "2026-01-15", "moon", "rise", "03:08:21"},
    {0, 0, "2026-01-15", "moon", "set", "15:33:15"},
    {0, 0, "2026-01-15", "moon", "transit", "09:20:45"},
    {0, 0, "2026-01-15", "sun", "civil_dawn", "05:43:34"},
    {0, 0, "2026-01-15", "sun", "civil_dusk", "18:35:11"},
    {0, 0, "2026-01-15", "sun", "nautical_dawn", "05:17:47"},
    {0, 0, "2026-01-15", "sun", "nautical_dusk", "19:00:57"},
    {0, 0, "2026-01-15", "sun", "astronomical_dawn", "04:51:54"},
    {0, 0, "2026-01-15", "sun", "astronomical_dusk", "19:26:48"},
    {35, 139.7, "2026-01-15", "sun", "rise", "21:48:33"},
    {35, 139.7, "2026-01-15", "sun", "set", "07:52:21"},
    {35, 139.7, "2026-01-15", "sun", "transit", "02:50:27"},
    {35, 139.7, "2026-01-15", "moon", "rise", "19:52:40"},
    {35, 139.7, "2026-01-15", "moon", "set", "04:25:25"},
    {35, 139.7, "2026-01-15", "sun", "civil_dawn", "21:21:05"},
    {35, 139.7, "2026-01-15", "sun", "civil_dusk", "08:19:52"},
    {35, 139.7, "2026-01-15", "sun", "nautical_dawn", "20:50:01"},
    {35, 139.7, "2026-01-15", "sun", "nautical_dusk", "08:50:58"},
    {35, 139.7, "2026-01-15", "sun", "astronomical_dawn", "20:19:37"},
    {35, 139.7, "2026-01-15", "sun", "astronomical_dusk", "09:21:24"},
    {52, -0.1, "2026-01-15", "sun", "rise", "08:01:28"},
    {52, -0.1, "2026-01-15", "sun", "set", "16:18:32"},
    {52, -0.1, "2026-01-15", "sun", "transit", "12:09:47"},
    {52, -0.1, "2026-01-15", "moon", "rise", "06:03:57"},
    {52, -0.1, "2026-01-15", "moon", "set", "12:35:38"},
    {52, -0.1, "2026-01-15", "moon", "transit", "09:21:10"},
    {52, -0.1, "2026-01-15", "sun", "civil_dawn", "07:22:27"},
    {52, -0.1, "2026-01-15", "sun", "civil_dusk", "16:57:33"},
    {52, -0.1, "2026-01-15", "sun", "nautical_dawn", "06:40:06"},
    {52, -0.1, "2026-01-15", "sun", "nautical_dusk", "17:39:56"},
    {52, -0.1, "2026-01-15", "sun", "astronomical_dawn", "05:59:40"},
    {52, -0.1, "2026-01-15", "sun", "astronomical_dusk", "18:20:23"},
    {-33.9, 18.4, "2026-01-15", "sun", "rise", "03:50:58"},
    {-33.9, 18.4, "2026-01-15", "sun", "set", "18:00:13"},
    {-33.9, 18.4, "2026-01-15", "sun", "transit", "10:55:46"},
    {-33.9, 18.4, "2026-01-15", "moon", "rise", "00:28:03"},
    {-33.9, 18.4, "2026-01-15", "moon", "set", "15:43:59"},
    {-33.9, 18.4, "2026-01-15", "moon", "transit", "08:04:31"},
    {-33.9, 18.4, "2026-01-15", "sun", "civil_dawn", "03:22:40"},
    {-33.9, 18.4, "2026-01-15", "sun", "civil_dusk", "18:28:27"},
    {-33.9, 18.4, "2026-01-15", "sun", "nautical_dawn", "02:48:05"},
    {-33.9, 18.4, "2026-01-15", "sun", "nautical_dusk", "19:02:56"},
    {-33.9, 18.4, "2026-01-15", "sun", "astronomical_dawn", "02:10:45"},
    {-33.9, 18.4, "2026-01-15", "sun", "astronomical_dusk", "19:40:08"},
    {69, 18.9, "2026-01-15", "sun", "rise", "09:49:25"},
    {69, 18.9, "2026-01-15", "sun", "set", "11:58:50"},
    {69, 18.9, "2026-01-15", "sun", "transit", "10:53:46"},
    {69, 18.9, "2026-01-15", "moon", "rise", "never"},
    {69, 18.9, "2026-01-15", "moon", "set", "never"},
    {69, 18.9, "2026-01-15", "moon", "transit", "08:02:27"},
    {69, 18.9, "2026-01-15", "sun", "civil_dawn", "07:49:07"},
    {69, 18.9, "2026-01-15", "sun", "civil_dusk", "13:59:11"},
    {69, 18.9, "2026-01-15", "sun", "nautical_dawn", "06:24:02"},
    {69, 18.9, "2026-01-15", "sun", "nautical_dusk", "15:24:20"},
    {69, 18.9, "2026-01-15", "sun", "astronomical_dawn", "05:12:30"},
    {69, 18.9, "2026-01-15", "sun", "astronomical_dusk", "16:35:58"},
    {0, 0, "2026-06-21", "sun", "rise", "05:58:09"},
    {0, 0, "2026-06-21", "sun", "set", "18:05:28"},
    {0, 0, "2026-06-21", "sun", "transit", "12:01:49"},
    {0, 0, "2026-06-21", "moon", "rise", "11:40:21"},
    {0, 0, "2026-06-21", "moon", "transit", "17:50:35"},
    {0, 0, "2026-06-21", "sun", "civil_dawn", "05:35:36"},
    {0, 0, "2026-06-21", "sun", "civil_dusk", "18:28:01"},
    {0, 0, "2026-06-21", "sun", "nautical_dawn", "05:09:22"},
    {0, 0, "2026-06-21", "sun", "nautical_dusk", "18:54:15"},
    {0, 0, "2026-06-21", "sun", "astronomical_dawn", "04:43:01"},
    {0, 0, "2026-06-21", "sun", "astronomical_dusk", "19:20:36"},
    {35, 139.7, "2026-06-21", "sun", "rise", "19:27:46"},
    {35, 139.7, "2026-06-21", "sun", "set", "09:58:18"},
    {35, 139.7, "2026-06-21", "sun", "transit", "02:42:55"},
    {35, 139.7, "2026-06-21", "moon", "rise", "01:57:15"},
    {35, 139.7, "2026-06-21", "moon", "set", "14:23:39"},
    {35, 139.7, "2026-06-21", "moon", "transit", "08:15:04"},
    {35, 139.7, "2026-06-21", "sun", "civil_dawn", "18:58:00"},
    {35, 139.7, "2026-06-21", "sun", "civil_dusk", "10:28:04"},
    {35, 139.7, "2026-06-21", "sun", "nautical_dawn", "18:21:14"},
    {35, 139.7, "2026-06-21", "sun", "nautical_dusk", "11:04:51"},
    {35, 139.7, "2026-06-21", "sun", "astronomical_dawn", "17:40:36"},
    {35, 139.7, "2026-06-21", "sun", "astronomical_dusk", "11:45:28"},
    {52, -0.1, "2026-06-21", "sun", "rise", "03:40:13"},
    {52, -0.1, "2026-06-21", "sun", "set", "20:24:12"},
    {52, -0.1, "2026-06-21", "sun", "transit", "12:02:13"},
    {52, -0.1, "2026-06-21", "moon", "rise", "11:40:22"},
    {52, -0.1, "2026-06-21", "moon", "set", "23:45:31"},
    {52, -0.1, "2026-06-21", "moon", "transit", "17:51:00"},
    {52, -0.1, "2026-06-21", "sun", "civil_dawn", "02:51:15"},
    {52, -0.1, "2026-06-21", "sun", "civil_dusk", "21:13:10"},
    {52, -0.1, "2026-06-21", "sun", "nautical_dawn", "01:32:43"},
    {52, -0.1, "2026-06-21", "sun", "nautical_dusk", "22:31:42"},
    {52, -0.1, "2026-06-21", "sun", "astronomical_dawn", "circumpolar"},
    {52, -0.1, "2026-06-21", "sun", "astronomical_dusk", "circumpolar"},
    {-33.9, 18.4, "2026-06-21", "sun", "rise", "05:51:22"},
    {-33.9, 18.4, "2026-06-21", "sun", "set", "15:45:01"},
    {-33.9, 18.4, "2026-06-21", "sun", "transit", "10:48:12"},
    {-33.9, 18.4, "2026-06-21", "moon", "rise", "10:25:53"},
    {-33.9, 18.4, "2026-06-21", "moon", "set", "22:52:22"},
    {-33.9, 18.4, "2026-06-21", "moon", "transit", "16:34:48"},
    {-33.9, 18.4, "2026-06-21", "sun", "civil_dawn", "05:23:37"},
    {-33.9, 18.4, "2026-06-21", "sun", "civil_dusk", "16:12:47"},
    {-33.9, 18.4, "2026-06-21", "sun", "nautical_dawn", "04:52:21"},
    {-33.9, 18.4, "2026-06-21", "sun", "nautical_dusk", "16:44:03"},
    {-33.9, 18.4, "2026-06-21", "sun", "astronomical_dawn", "04:21:52"},
    {-33.9, 18.4, "2026-06-21", "sun", "astronomical_dusk", "17:14:32"},
    {69, 18.9, "2026-06-21", "sun", "rise", "circumpolar"},
    {69, 18.9, "2026-06-21", "sun", "set", "circumpolar"},
    {69, 18.9, "2026-06-21", "sun", "transit", "10:46:12"},
    {69, 18.9, "2026-06-21", "moon", "rise", "10:18:12"},
    {69, 18.9, "2026-06-21", "moon", "set", "22:14:49"},
    {69, 18.9, "2026-06-21", "moon", "transit", "16:32:44"},
    {69, 18.9, "2026-06-21", "sun", "civil_dawn", "circumpolar"},
    {69, 18.9, "2026-06-21", "sun", "civil_dusk", "circumpolar"},
    {69, 18.9, "2026-06-21", "sun", "nautical_dawn", "circumpolar"},
    {69, 18.9, "2026-06-21", "sun", "nautical_dusk", "circumpolar"},
    {69, 18.9, "2026-06-21", "sun", "astronomical_dawn", "circumpolar"},
    {69, 18.9, "2026-06-21", "sun", "astronomical_dusk", "circumpolar"},
};

// MJD of 0 h UT of a table date, to which the times of day are added. Only the January date is
// compared and any other text gives June 21 (61055 + 157 days = 61212), so a row for a third date
// needs its own branch here.
double DayMjd(const std::string& day) {
  return day == "2026-01-15" ? 61055 : 61212;
}

// The solver's days, each solved once: horizon events and twilights by
// latitude, day and body.
struct SolvedDay {
  // Filled for both bodies; its Kind also tells a body that stays up from one that stays down.
  HorizonDay horizon;
  // Filled for the Sun only and left as constructed for the Moon. The index order is shared by the
  // depths in Solve and the choice of depth in SolverEvent, so the three must change together.
  TwilightDay twilights[3];  // civil, nautical, astronomical
};

using SolvedDays = std::map<std::tuple<double, std::string, std::string>, SolvedDay>;

// Looks the day up first and runs the solver only on a miss, so the nine Sun rows of one place and
// day share one solution. Longitude is not in the key: this holds because each latitude in the
// table goes with one longitude (35 with 139.7, 52 with -0.1), and a new place must keep to that.
// The reference returned stays valid as long as the map lives, since adding to a std::map does not
// move its elements.
const SolvedDay& Solve(const ReferenceEvent& r, SolvedDays& solved) {
  // The texts go in as std::string so that the map orders them by content and not by pointer.
  const auto key = std::make_tuple(r.latitude, std::string(r.day), std::string(r.body));
  if (const auto found = solved.find(key); found != solved.end()) return found->second;
  // Longitude comes first here, latitude first in the table.
  const Observer place{r.longitude, r.latitude, 0};
  const double day = DayMjd(r.day);
  // Any body other than "sun" is taken as the Moon.
  const BodySampler sampler = TrueBodySampler(std::string(r.body) == "sun" ? kSunName : kMoonName,
                                              place, ShippedEphemeris());
  SolvedDay d;
  // The last argument is the dip of the horizon, zero because the reference is for sea level.
  d.horizon = FindHorizonDay(sampler, day, 0);
  if (std::string(r.body) == "sun") {
    // Same order as SolvedDay::twilights.
    const double depths[] = {kCivilTwilightDeg, kNauticalTwilightDeg, kAstronomicalTwilightDeg};
    for (int i = 0; i < 3; ++i) d.twilights[i] = FindTwilightDay(sampler, day, depths[i]);
  }
  // The key was just found missing, so emplace always inserts here, and first is the iterator to
  // the new entry.
  return solved.emplace(key, d).first->second;
}

// The solver's answer for one reference line: the MJD, or NaN when it finds
// no such event; kind is how the day is for rise and set.
double SolverEvent(const ReferenceEvent& r, SolvedDays& solved, DayKind& kind) {
  // Solved on the first row of this place, day and body, read from the map on the later ones.
  const SolvedDay& d = Solve(r, solved);
  const std::string event = r.event;
  // Set before any return, so the caller can read it even when the event itself is NaN.
  kind = d.horizon.Kind;
  // The reference gives the first of each in the day.
  const auto value = [](const std::vector<double>& t) { return t.empty() ? NAN : t.front(); };
  if (event == "rise") return value(d.horizon.Rises);
  if (event == "set") return value(d.horizon.Sets);
  if (event == "transit") return value(d.horizon.Transits);
  // Any name that starts with neither civil nor nautical counts as astronomical: "nautical_dusk"
  // gives index 1 and then the Dusks.
  const int depth = event.starts_with("civil") ? 0 : event.starts_with("nautical") ? 1 : 2;
  return value(event.ends_with("dawn") ? d.twilights[depth].Dawns : d.twilights[depth].Dusks);
}

// Takes the table row by row through one shared map of solved days. A row with a time must be met
// to the minute; a row with a word instead must yield no event.
TEST(SunAndMoonEvents, AgreeWithTheReferenceWithinAMinute) {
  double worst = 0;
  SolvedDays solved;
  for (const ReferenceEvent& r : kReference) {
    // Names the row in a failure message, as all rows run through the same checks.
    SCOPED_TRACE(std::to_string(r.latitude) + " " + r.day + " " + r.body + " " + r.event);
    // Needs no initial value, as SolverEvent assigns it on every path.
    DayKind kind;
    const double found = SolverEvent(r, solved, kind);
    const std::string utc = r.utc;
    if (utc == "circumpolar" || utc == "never") {
      EXPECT_TRUE(std::isnan(found));
      // Kind describes rise and set only, so twilight rows are left out. At 52 N on June 21 the
      // astronomical twilights are "circumpolar" because the Sun stays above that depth, yet it
      // rises and sets that day and its Kind is not AlwaysUp.
      if (!std::string(r.event).ends_with("dawn") && !std::string(r.event).ends_with("dusk")) {
        EXPECT_EQ(kind, utc == "never" ? DayKind::AlwaysDown : DayKind::AlwaysUp);
      }
      // The word holds no time to parse.
      continue;
    }
    int h, m, s;
    // An assertion and not an expectation: with fewer than three numbers read, the rest would be
    // used uninitialised below.
    ASSERT_EQ(std::sscanf(r.utc, "%d:%d:%d", &h, &m, &s), 3);
    // 06:05:43 is 21943 s, or 0.25397 of a day, giving MJD 61055.25397. The divisor must be
    // floating-point, as an integer division would make every time 0.
    const double expected = DayMjd(r.day) + (h * 3600 + m * 60 + s) / 86400.0;
    // Ends the test at an event the solver missed, before NaN reaches the difference and the
    // maximum.
    ASSERT_FALSE(std::isnan(found));
    // From days to seconds. A double near 61055 resolves under a microsecond, so rounding plays no
    // part in the limit.
    const double seconds = std::fabs(found - expected) * 86400;
    EXPECT_LT(seconds, 60);
    // Also reached when the limit above is exceeded, since EXPECT_LT lets the loop go on; the
    // figure then shows by how much.
    worst = std::max(worst, seconds);
  }
  // For the log only; nothing is checked against it.
  std::printf("worst difference from the reference: %.1f s\n", worst);
}

}  // namespace
}  // namespace kestrava
