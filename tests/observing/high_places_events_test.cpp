// The card's day at two high places against PyEphem: the elevation places
// the observer for the parallax and lowers no horizon; a dip the observer
// sets lowers it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <tuple>

#include "astro/shipped_ephemeris.h"
#include "observing/object_now.h"
#include "search/body_ref.h"

namespace kestrava {
namespace {

// Degrees, with west longitudes and south latitudes negative, and the elevation in metres.
struct HighPlace {
  double longitude, latitude, elevation;
};
// The reference table stores the addresses of these constants, which a constexpr table can do only
// because they have static storage. The same addresses tell the places apart in the cache's key.
constexpr HighPlace kDenver{-104.9903, 39.7392, 1609};
constexpr HighPlace kLaPaz{-68.1193, -16.4897, 3640};

// One expected moment. The strings are matched by DayMjd, ObjectOf and EventOf, whose last
// branches take whatever the earlier ones did not match, so a new day or body in the table also
// needs a branch of its own there.
struct ReferenceEvent {
  const HighPlace* place;
  double dip;        // degrees below the standard horizon
  const char* day;   // 2026's UT date whose 24 hours are searched, MM-DD
  const char* body;  // sun, moon, jupiter or sirius
  // rise, set or transit, or else a twilight named by its depth and then _dawn or _dusk; rows with
  // a dip list rise and set alone.
  const char* event;
  // The date is the row's UT date, not the local one: Denver's dusk at 00:28:37 belongs to the
  // local evening before.
  const char* utc;  // HH:MM:SS of that date
};

// From /usr/bin/python3 tools/reference_rise_set.py --high-places (PyEphem
// 4.1.4): horizon -0:34 with pressure 0, or -1:04 for the 0.5 degree dip; the
// Sun and the Moon by the upper limb, Jupiter by its centre, Sirius at its
// J2000 place; the elevation given to PyEphem for the parallax alone. A day
// without a line for an event has none (Denver's sunset falls just outside
// 01-15 UT on the standard horizon, just inside it below the dipped one).
constexpr ReferenceEvent kReference[] = {
    {&kDenver, 0, "01-15", "sun", "rise", "14:19:08"},
    {&kDenver, 0, "01-15", "sun", "transit", "19:09:27"},
    {&kDenver, 0, "01-15", "moon", "rise", "12:12:00"},
    {&kDenver, 0, "01-15", "moon", "set", "20:58:22"},
    {&kDenver, 0, "01-15", "moon", "transit", "16:35:48"},
    {&kDenver, 0, "01-15", "jupiter", "rise", "23:19:03"},
    {&kDenver, 0, "01-15", "jupiter", "set", "14:07:08"},
    {&kDenver, 0, "01-15", "jupiter", "transit", "06:45:21"},
    {&kDenver, 0, "01-15", "sirius", "rise", "01:03:02"},
    {&kDenver, 0, "01-15", "sirius", "set", "11:11:51"},
    {&kDenver, 0, "01-15", "sirius", "transit", "06:07:26"},
    {&kDenver, 0, "01-15", "sun", "civil_dawn", "13:49:33"},
    {&kDenver, 0, "01-15", "sun", "civil_dusk", "00:28:37"},
    {&kDenver, 0, "01-15", "sun", "nautical_dawn", "13:16:20"},
    {&kDenver, 0, "01-15", "sun", "nautical_dusk", "01:01:53"},
    {&kDenver, 0, "01-15", "sun", "astronomical_dawn", "12:44:00"},
    {&kDenver, 0, "01-15", "sun", "astronomical_dusk", "01:34:16"},
    {&kDenver, 0.5, "01-15", "sun", "rise", "14:16:13"},
    {&kDenver, 0.5, "01-15", "sun", "set", "00:01:54"},
    {&kDenver, 0.5, "01-15", "moon", "rise", "12:08:36"},
    {&kDenver, 0.5, "01-15", "moon", "set", "21:01:46"},
    {&kDenver, 0.5, "01-15", "jupiter", "rise", "23:16:03"},
    {&kDenver, 0.5, "01-15", "jupiter", "set", "14:10:08"},
    {&kDenver, 0.5, "01-15", "sirius", "rise", "01:00:15"},
    {&kDenver, 0.5, "01-15", "sirius", "set", "11:14:38"},
    {&kDenver, 0, "01-16", "sun", "rise", "14:18:43"},
    {&kDenver, 0, "01-16", "sun", "set", "00:00:04"},
    {&kDenver, 0, "01-16", "sun", "transit", "19:09:48"},
    {&kDenver, 0, "01-16", "moon", "rise", "13:05:40"},
    {&kDenver, 0, "01-16", "moon", "set", "21:52:09"},
    {&kDenver, 0, "01-16", "moon", "transit", "17:28:17"},
    {&kDenver, 0, "01-16", "jupiter", "rise", "23:14:28"},
    {&kDenver, 0, "01-16", "jupiter", "set", "14:02:43"},
    {&kDenver, 0, "01-16", "jupiter", "transit", "06:40:51"},
    {&kDenver, 0, "01-16", "sirius", "rise", "00:59:06"},
    {&kDenver, 0, "01-16", "sirius", "set", "11:07:55"},
    {&kDenver, 0, "01-16", "sirius", "transit", "06:03:31"},
    {&kDenver, 0, "01-16", "sun", "civil_dawn", "13:49:13"},
    {&kDenver, 0, "01-16", "sun", "civil_dusk", "00:29:39"},
    {&kDenver, 0, "01-16", "sun", "nautical_dawn", "13:16:03"},
    {&kDenver, 0, "01-16", "sun", "nautical_dusk", "01:02:52"},
    {&kDenver, 0, "01-16", "sun", "astronomical_dawn", "12:43:45"},
    {&kDenver, 0, "01-16", "sun", "astronomical_dusk", "01:35:13"},
    {&kDenver, 0.5, "01-16", "sun", "rise", "14:15:49"},
    {&kDenver, 0.5, "01-16", "sun", "set", "00:02:59"},
    {&kDenver, 0.5, "01-16", "moon", "rise", "13:02:15"},
    {&kDenver, 0.5, "01-16", "moon", "set", "21:55:34"},
    {&kDenver, 0.5, "01-16", "jupiter", "rise", "23:11:27"},
    {&kDenver, 0.5, "01-16", "jupiter", "set", "14:05:43"},
    {&kDenver, 0.5, "01-16", "sirius", "rise", "00:56:19"},
    {&kDenver, 0.5, "01-16", "sirius", "set", "11:10:42"},
    {&kDenver, 0, "06-21", "sun", "rise", "11:32:13"},
    {&kDenver, 0, "06-21", "sun", "set", "02:31:14"},
    {&kDenver, 0, "06-21", "sun", "transit", "19:01:50"},
    {&kDenver, 0, "06-21", "moon", "rise", "18:58:51"},
    {&kDenver, 0, "06-21", "moon", "set", "06:35:01"},
    {&kDenver, 0, "06-21", "moon", "transit", "00:19:50"},
    {&kDenver, 0, "06-21", "jupiter", "rise", "13:44:44"},
    {&kDenver, 0, "06-21", "jupiter", "set", "04:21:08"},
    {&kDenver, 0, "06-21", "jupiter", "transit", "21:01:23"},
    {&kDenver, 0, "06-21", "sirius", "rise", "14:41:47"},
    {&kDenver, 0, "06-21", "sirius", "set", "00:54:31"},
    {&kDenver, 0, "06-21", "sirius", "transit", "19:46:11"},
    {&kDenver, 0, "06-21", "sun", "civil_dawn", "10:59:30"},
    {&kDenver, 0, "06-21", "sun", "civil_dusk", "03:03:57"},
    {&kDenver, 0, "06-21", "sun", "nautical_dawn", "10:18:04"},
    {&kDenver, 0, "06-21", "sun", "nautical_dusk", "03:45:23"},
    {&kDenver, 0, "06-21", "sun", "astronomical_dawn", "09:29:51"},
    {&kDenver, 0, "06-21", "sun", "astronomical_dusk", "04:33:36"},
    {&kDenver, 0.5, "06-21", "sun", "rise", "11:29:09"},
    {&kDenver, 0.5, "06-21", "sun", "set", "02:34:18"},
    {&kDenver, 0.5, "06-21", "moon", "rise", "18:56:07"},
    {&kDenver, 0.5, "06-21", "moon", "set", "06:37:39"},
    {&kDenver, 0.5, "06-21", "jupiter", "rise", "13:41:47"},
    {&kDenver, 0.5, "06-21", "jupiter", "set", "04:24:06"},
    {&kDenver, 0.5, "06-21", "sirius", "rise", "14:39:00"},
    {&kDenver, 0.5, "06-21", "sirius", "set", "00:57:18"},
    {&kLaPaz, 0, "01-15", "sun", "rise", "10:11:52"},
    {&kLaPaz, 0, "01-15", "sun", "set", "23:11:51"},
    {&kLaPaz, 0, "01-15", "sun", "transit", "16:41:56"},
    {&kLaPaz, 0, "01-15", "moon", "rise", "07:13:27"},
    {&kLaPaz, 0, "01-15", "moon", "set", "20:53:26"},
    {&kLaPaz, 0, "01-15", "moon", "transit", "14:03:00"},
    {&kLaPaz, 0, "01-15", "jupiter", "rise", "22:40:13"},
    {&kLaPaz, 0, "01-15", "jupiter", "set", "09:51:58"},
    {&kLaPaz, 0, "01-15", "jupiter", "transit", "04:18:20"},
    {&kLaPaz, 0, "01-15", "sirius", "rise", "21:14:33"},
    {&kLaPaz, 0, "01-15", "sirius", "set", "10:02:14"},
    {&kLaPaz, 0, "01-15", "sirius", "transit", "03:40:22"},
    {&kLaPaz, 0, "01-15", "sun", "civil_dawn", "09:48:25"},
    {&kLaPaz, 0, "01-15", "sun", "civil_dusk", "23:35:16"},
    {&kLaPaz, 0, "01-15", "sun", "nautical_dawn", "09:20:44"},
    {&kLaPaz, 0, "01-15", "sun", "nautical_dusk", "00:02:55"},
    {&kLaPaz, 0, "01-15", "sun", "astronomical_dawn", "08:52:23"},
    {&kLaPaz, 0, "01-15", "sun", "astronomical_dusk", "00:31:16"},
    {&kLaPaz, 0.5, "01-15", "sun", "rise", "10:09:36"},
    {&kLaPaz, 0.5, "01-15", "sun", "set", "23:14:07"},
    {&kLaPaz, 0.5, "01-15", "moon", "rise", "07:10:59"},
    {&kLaPaz, 0.5, "01-15", "moon", "set", "20:55:56"},
    {&kLaPaz, 0.5, "01-15", "jupiter", "rise", "22:37:57"},
    {&kLaPaz, 0.5, "01-15", "jupiter", "set", "09:54:13"},
    {&kLaPaz, 0.5, "01-15", "sirius", "rise", "21:12:22"},
    {&kLaPaz, 0.5, "01-15", "sirius", "set", "10:04:25"},
    {&kLaPaz, 0, "01-16", "sun", "rise", "10:12:28"},
    {&kLaPaz, 0, "01-16", "sun", "set", "23:11:56"},
    {&kLaPaz, 0, "01-16", "sun", "transit", "16:42:16"},
    {&kLaPaz, 0, "01-16", "moon", "rise", "08:04:40"},
    {&kLaPaz, 0, "01-16", "moon", "set", "21:45:37"},
    {&kLaPaz, 0, "01-16", "moon", "transit", "14:55:24"},
    {&kLaPaz, 0, "01-16", "jupiter", "rise", "22:35:45"},
    {&kLaPaz, 0, "01-16", "jupiter", "set", "09:47:26"},
    {&kLaPaz, 0, "01-16", "jupiter", "transit", "04:13:50"},
    {&kLaPaz, 0, "01-16", "sirius", "rise", "21:10:37"},
    {&kLaPaz, 0, "01-16", "sirius", "set", "09:58:18"},
    {&kLaPaz, 0, "01-16", "sirius", "transit", "03:36:26"},
    {&kLaPaz, 0, "01-16", "sun", "civil_dawn", "09:49:04"},
    {&kLaPaz, 0, "01-16", "sun", "civil_dusk", "23:35:18"},
    {&kLaPaz, 0, "01-16", "sun", "nautical_dawn", "09:21:25"},
    {&kLaPaz, 0, "01-16", "sun", "nautical_dusk", "00:02:55"},
    {&kLaPaz, 0, "01-16", "sun", "astronomical_dawn", "08:53:08"},
    {&kLaPaz, 0, "01-16", "sun", "astronomical_dusk", "00:31:13"},
    {&kLaPaz, 0.5, "01-16", "sun", "rise", "10:10:13"},
    {&kLaPaz, 0.5, "01-16", "sun", "set", "23:14:11"},
    {&kLaPaz, 0.5, "01-16", "moon", "rise", "08:02:11"},
    {&kLaPaz, 0.5, "01-16", "moon", "set", "21:48:06"},
    {&kLaPaz, 0.5, "01-16", "jupiter", "rise", "22:33:29"},
    {&kLaPaz, 0.5, "01-16", "jupiter", "set", "09:49:42"},
    {&kLaPaz, 0.5, "01-16", "sirius", "rise", "21:08:26"},
    {&kLaPaz, 0.5, "01-16", "sirius", "set", "10:00:29"},
    {&kLaPaz, 0, "06-21", "sun", "rise", "10:59:59"},
    {&kLaPaz, 0, "06-21", "sun", "set", "22:08:40"},
    {&kLaPaz, 0, "06-21", "sun", "transit", "16:34:20"},
    {&kLaPaz, 0, "06-21", "moon", "rise", "16:19:42"},
    {&kLaPaz, 0, "06-21", "moon", "set", "03:55:43"},
    {&kLaPaz, 0, "06-21", "moon", "transit", "22:31:09"},
    {&kLaPaz, 0, "06-21", "jupiter", "rise", "12:58:24"},
    {&kLaPaz, 0, "06-21", "jupiter", "set", "00:13:02"},
    {&kLaPaz, 0, "06-21", "jupiter", "transit", "18:34:12"},
    {&kLaPaz, 0, "06-21", "sirius", "rise", "10:57:14"},
    {&kLaPaz, 0, "06-21", "sirius", "set", "23:40:59"},
    {&kLaPaz, 0, "06-21", "sirius", "transit", "17:19:06"},
    {&kLaPaz, 0, "06-21", "sun", "civil_dawn", "10:36:28"},
    {&kLaPaz, 0, "06-21", "sun", "civil_dusk", "22:32:11"},
    {&kLaPaz, 0, "06-21", "sun", "nautical_dawn", "10:09:29"},
    {&kLaPaz, 0, "06-21", "sun", "nautical_dusk", "22:59:11"},
    {&kLaPaz, 0, "06-21", "sun", "astronomical_dawn", "09:42:45"},
    {&kLaPaz, 0, "06-21", "sun", "astronomical_dusk", "23:25:54"},
    {&kLaPaz, 0.5, "06-21", "sun", "rise", "10:57:42"},
    {&kLaPaz, 0.5, "06-21", "sun", "set", "22:10:58"},
    {&kLaPaz, 0.5, "06-21", "moon", "rise", "16:17:34"},
    {&kLaPaz, 0.5, "06-21", "moon", "set", "03:57:52"},
    {&kLaPaz, 0.5, "06-21", "jupiter", "rise", "12:56:10"},
    {&kLaPaz, 0.5, "06-21", "jupiter", "set", "00:15:17"},
    {&kLaPaz, 0.5, "06-21", "sirius", "rise", "10:55:03"},
    {&kLaPaz, 0.5, "06-21", "sirius", "set", "23:43:10"},
};

// The Modified Julian Date at 0 h UT, to which a time of day is added as a fraction. 2026 January
// 1 is 61041, so January 15 is 61041 + 14 = 61055 and June 21, the 172nd day of the year, is 61041
// + 171 = 61212. The last value answers for any string but the first two.
double DayMjd(const std::string& day) {
  return day == "01-15" ? 61055 : day == "01-16" ? 61056 : 61212;
}

// The events of one UT day and the Sun's twilights of it.
struct DayEvents {
  // Rises, sets and transits of the one body, searched with the dip of the row that asked for
  // them.
  HorizonDay Horizon;
  // Filled for the Sun only and left empty for the other bodies. The order has to be the same in
  // the depths listed in Card and in the index chosen in EventOf.
  std::optional<TwilightDay> Twilights[3];  // civil, nautical, astronomical
};

// Turns an event's name from the table into its moment as an MJD. An empty result is an ordinary
// answer, meaning that the day has no such event, and both tests rely on it.
std::optional<double> EventOf(const DayEvents& day, const std::string& event) {
  // The reference gives the first of each in the day.
  if (event == "rise") return FirstEvent(day.Horizon.Rises);
  if (event == "set") return FirstEvent(day.Horizon.Sets);
  if (event == "transit") return FirstEvent(day.Horizon.Transits);
  // Whatever is not a horizon event or a transit is taken as a twilight, the beginning of the name
  // choosing the depth: civil_dusk reads index 0, astronomical_dawn index 2.
  const auto& t = day.Twilights[event.starts_with("civil")      ? 0
                                : event.starts_with("nautical") ? 1
                                                                : 2];
  // The count of unlisted events asks for twilights of the Moon, Jupiter and Sirius too, and must
  // get nothing for them rather than read an empty optional.
  if (!t) return std::nullopt;
  return FirstEvent(event.ends_with("dawn") ? t->Dawns : t->Dusks);
}

// Joins a catalogue of the four bodies' sources to a cache of worked-out days. GoogleTest builds a
// new fixture for each test, so the cache serves the many rows within one test but is not carried
// to the next.
class HighPlaces : public ::testing::Test {
 protected:
  HighPlaces() : sky_(CatalogueOfBodies()) {
    NamedStar sirius;
    // Degrees at J2000, as the reference takes Sirius at its J2000 place: 101.2872 / 15 is 6.7525
    // hours of right ascension.
    sirius.RaJ2000 = 101.2872;
    sirius.DecJ2000 = -16.7161;
    sirius.ProperName = "Sirius";
    // The assignment replaces the whole list, which is what makes index 0 in ObjectOf mean Sirius.
    sky_.Stars = {sirius};
  }

  // Sirius is referred to by its position in the star list, the others by a name looked up in the
  // catalogue. Any string but sirius, sun and moon gives Jupiter.
  ObjectRef ObjectOf(const std::string& body) const {
    if (body == "sirius") return {ObjectKind::Star, 0};
    return BodyRef(sky_, body == "sun" ? "Sun" : body == "moon" ? "Moon" : "Jupiter");
  }

  // The body's events on the UT day by the card's sampler, each worked out once.
  const DayEvents& Card(const HighPlace* place, double dip, const std::string& day,
                        const std::string& body) {
    // The dip is compared exactly as a double, which works because callers pass the table's own 0
    // and 0.5 or a literal 0. The place goes in as a pointer, so a copy of kDenver would count as
    // another place.
    const auto key = std::make_tuple(place, dip, day, body);
    // A std::map keeps its elements where they are when others are inserted, so a reference handed
    // out earlier stays valid while more days are added.
    if (const auto found = cards_.find(key); found != cards_.end()) return found->second;
    const Observer where{place->longitude, place->latitude, place->elevation, dip};
    const double start = DayMjd(day);
    // The sampler is made for 12 h UT, the middle of the 24 hours searched from start, with the
    // observer's elevation and dip already in it.
    const BodySampler sampler =
        ObjectSampler(SkyObjectOf(sky_, ObjectOf(body)), start + 0.5, where, ShippedEphemeris(),
                      nullptr);
    // The braces leave all three twilights empty until the Sun's are found below.
    DayEvents events{FindHorizonDay(sampler, start, dip), {}};
    if (body == "sun") {
      const double depths[] = {kCivilTwilightDeg, kNauticalTwilightDeg, kAstronomicalTwilightDeg};
      // The twilight search gets a depth in place of the dip, one call for each entry of Twilights
      // in the same order.
      for (int i = 0; i < 3; ++i) events.Twilights[i] = FindTwilightDay(sampler, start, depths[i]);
    }
    // Returns the copy held by the map, since the local events end with this call.
    return cards_.emplace(key, events).first->second;
  }

  SkyCatalogue sky_;
  // Days already worked out, by place, dip, UT day and body. One body's day is asked for once for
  // each of its rows and again for each event name in the closing count.
  std::map<std::tuple<const HighPlace*, double, std::string, std::string>, DayEvents> cards_;
};

// Compares both ways: each row must have an event within 60 seconds of it, and each body's day
// must have no more events than it has rows. The first half alone would pass if the card invented
// a sunset.
TEST_F(HighPlaces, TheCardAgreesWithTheReferenceWithinAMinute) {
  double worst = 0;
  std::map<std::tuple<const HighPlace*, double, std::string, std::string>, int> listed;
  for (const ReferenceEvent& r : kReference) {
    SCOPED_TRACE(std::string(r.place == &kDenver ? "Denver " : "La Paz ") + r.day + " dip " +
                 std::to_string(r.dip) + " " + r.body + " " + r.event);
    // A key seen for the first time starts at 0, so this ends as the number of rows for that body
    // on that day at that place and dip.
    ++listed[std::make_tuple(r.place, r.dip, std::string(r.day), std::string(r.body))];
    const std::optional<double> found = EventOf(Card(r.place, r.dip, r.day, r.body), r.event);
    int h, m, s;
    // The three numbers have no value until they are read, so a failed read must end the test
    // here. %d reads 08 and 09 as decimal, where %i would take the leading zero for octal.
    ASSERT_EQ(std::sscanf(r.utc, "%d:%d:%d", &h, &m, &s), 3);
    // 14:19:08 is 51548 seconds, or 0.59662 of a day, giving 61055.59662 on January 15. The
    // divisor must be a double, because whole-number division would make every time of day 0.
    const double expected = DayMjd(r.day) + (h * 3600 + m * 60 + s) / 86400.0;
    // Fatal, as the next line reads the value.
    ASSERT_TRUE(found.has_value());
    // Days to seconds. A double near 61000 resolves less than a microsecond of a day's time, so
    // rounding plays no part in the 60 second limit.
    const double seconds = std::fabs(*found - expected) * 86400;
    EXPECT_LT(seconds, 60);
    worst = std::max(worst, seconds);
  }
  // And no event the reference does not have: rise, set and transit, and
  // the Sun's six twilight moments on the standard horizon's days.
  for (const auto& [key, count] : listed) {
    const auto& [place, dip, day, body] = key;
    SCOPED_TRACE(day + " " + body + " dip " + std::to_string(dip));
    int found = 0;
    // Every name EventOf can answer is tried on every body; those that do not apply come back
    // empty and add nothing.
    for (const char* event : {"rise", "set", "transit", "civil_dawn", "civil_dusk", "nautical_dawn",
                              "nautical_dusk", "astronomical_dawn", "astronomical_dusk"}) {
      const bool ofTheHorizon = std::string(event) == "rise" || std::string(event) == "set";
      // Dipped rows list rise and set alone, so transits and twilights are counted only where the
      // dip is 0; otherwise the count would exceed the rows.
      if ((dip == 0 || ofTheHorizon) && EventOf(Card(place, dip, day, body), event)) ++found;
    }
    // Denver's Sun on 01-15 has eight rows at dip 0: rise, transit and six twilights. A sunset
    // found inside that day would make nine and fail, while on 01-16, with its sunset at 00:00:04,
    // nine is right.
    EXPECT_EQ(found, count);
  }
  // Shown on passing runs too, so that a shrinking margin can be seen before the limit is reached.
  std::printf("worst difference from the reference: %.1f s\n", worst);
}

// Sets the card against itself at two dips. The table only supplies which events to try; its times
// are not used.
TEST_F(HighPlaces, ADipBringsTheRiseEarlierAndTheSetLater) {
  for (const ReferenceEvent& r : kReference) {
    const std::string event = r.event;
    // A transit does not depend on the horizon, and rows with no dip are the standard the others
    // are measured from.
    if (r.dip == 0 || (event != "rise" && event != "set")) continue;
    SCOPED_TRACE(std::string(r.day) + " " + r.body + " " + event);
    const std::optional<double> dipped = EventOf(Card(r.place, r.dip, r.day, r.body), event);
    // The same place, day and body with the horizon not lowered, cached under a key of its own.
    const std::optional<double> standard = EventOf(Card(r.place, 0, r.day, r.body), event);
    // Denver's sunset of 01-15 lies in the day only below the dipped horizon.
    if (!standard) continue;
    // Checked after the standard event, so a sunset missing from the standard day is passed over
    // while one missing from the dipped day alone is a failure.
    ASSERT_TRUE(dipped.has_value());
    // Half a degree takes two to four minutes at these latitudes.
    const double minutes = (*standard - *dipped) * 1440 * (event == "rise" ? 1 : -1);
    // The sign makes the expected shift positive for both events, so a dip applied the wrong way
    // fails here. The sky turns 15 degrees an hour: half a degree takes 2 minutes straight up and
    // longer on a slant. In the reference, Denver's sunrise of 01-15 moves from 14:19:08 to
    // 14:16:13, or 2.9 minutes.
    EXPECT_GT(minutes, 1.5);
    EXPECT_LT(minutes, 4.5);
  }
}

}  // namespace
}  // namespace kestrava
