// The card's passage at a moment against PyEphem: the one in progress when
// the object is up, the next when it is down, the circumpolar and the never
// rising, for a star, the Moon, the Sun and a planet at five places.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "astro/shipped_ephemeris.h"
#include "observing/object_now.h"
#include "search/body_ref.h"

namespace kestrava {
namespace {

// One row drives one check: place and instant are the input, and the last four texts are what the
// computed passage must show. The times stay as text because a word may stand in their stead, and
// the word itself selects the expected outcome. Plain character pointers keep the struct usable in
// a constexpr table. Rows are filled by position, so a swapped latitude and longitude would still
// compile.
struct ReferencePassage {
  const char* place;
  // Degrees, north and east positive: La Serena is -29.9027, -71.2519.
  double latitude, longitude;
  const char* instant;  // UT
  const char* body;     // sun, moon, jupiter or a star by name
  const char* now;      // up or down
  // UT, or "circumpolar" or "never" for rise and set, "none" for a transit
  // outside the passage.
  const char* rise;
  // The transit belongs to the passage and so may precede the instant: Vega at Denver is up at
  // 03:00, having crossed the meridian at 01:58:37. For circumpolar and never rising objects it is
  // still a time.
  const char* transit;
  const char* set;
};

// From /usr/bin/python3 tools/reference_rise_set.py --passages (PyEphem
// 4.1.4): horizon -0:34 with pressure 0, the Sun and the Moon by the upper
// limb, Jupiter by its centre, the stars at their J2000 places, sea level.
// Up, the previous rising and the next transit and setting; down, the next
// rising and the transit and setting after it; neither, the next transit.
constexpr ReferencePassage kReference[] = {
    {"berlin", 52.52, 13.405, "2027-01-03T22:13:00", "sun", "down", "2027-01-04T07:16:34",
     "2027-01-04T11:11:11", "2027-01-04T15:06:03"},
    {"berlin", 52.52, 13.405, "2027-01-03T22:13:00", "moon", "down", "2027-01-04T04:53:47",
     "2027-01-04T08:22:52", "2027-01-04T11:47:11"},
    {"berlin", 52.52, 13.405, "2027-01-03T22:13:00", "jupiter", "up", "2027-01-03T18:51:07",
     "2027-01-04T02:07:44", "2027-01-04T09:24:27"},
    {"berlin", 52.52, 13.405, "2027-01-03T22:13:00", "sirius", "up", "2027-01-03T18:28:20",
     "2027-01-03T22:59:24", "2027-01-04T03:30:28"},
    {"berlin", 52.52, 13.405, "2027-01-03T22:13:00", "vega", "up", "circumpolar",
     "2027-01-04T10:48:53", "circumpolar"},
    {"berlin", 52.52, 13.405, "2027-01-03T22:13:00", "canopus", "down", "never",
     "2027-01-03T22:37:40", "never"},
    {"tromso_summer", 69.6492, 18.9553, "2027-06-21T10:00:00", "sun", "up", "circumpolar",
     "2027-06-21T10:45:56", "circumpolar"},
    {"tromso_summer", 69.6492, 18.9553, "2027-06-21T10:00:00", "moon", "down",
     "2027-06-22T00:45:01", "2027-06-22T01:08:10", "2027-06-22T01:47:03"},
    {"tromso_summer", 69.6492, 18.9553, "2027-06-21T10:00:00", "jupiter", "up",
     "2027-06-21T05:23:57", "2027-06-21T14:30:28", "2027-06-21T23:36:16"},
    {"tromso_summer", 69.6492, 18.9553, "2027-06-21T10:00:00", "sirius", "up",
     "2027-06-21T08:58:46", "2027-06-21T11:32:45", "2027-06-21T14:06:45"},
    {"tromso_summer", 69.6492, 18.9553, "2027-06-21T10:00:00", "vega", "up", "circumpolar",
     "2027-06-21T23:22:21", "circumpolar"},
    {"tromso_summer", 69.6492, 18.9553, "2027-06-21T10:00:00", "canopus", "down", "never",
     "2027-06-21T11:10:59", "never"},
    {"tromso_winter", 69.6492, 18.9553, "2027-12-21T10:00:00", "sun", "down", "never",
     "2027-12-21T10:42:04", "never"},
    {"tromso_winter", 69.6492, 18.9553, "2027-12-21T10:00:00", "moon", "down",
     "2027-12-22T02:35:42", "2027-12-22T06:02:24", "2027-12-22T09:06:18"},
    {"tromso_winter", 69.6492, 18.9553, "2027-12-21T10:00:00", "jupiter", "up",
     "2027-12-20T22:04:18", "2027-12-21T04:36:00", "2027-12-21T11:07:34"},
    {"tromso_winter", 69.6492, 18.9553, "2027-12-21T10:00:00", "sirius", "down",
     "2027-12-21T20:55:23", "2027-12-21T23:29:22", "2027-12-22T02:03:21"},
    {"tromso_winter", 69.6492, 18.9553, "2027-12-21T10:00:00", "vega", "up", "circumpolar",
     "2027-12-21T11:22:47", "circumpolar"},
    {"tromso_winter", 69.6492, 18.9553, "2027-12-21T10:00:00", "canopus", "down", "never",
     "2027-12-21T23:07:36", "never"},
    {"la_serena", -29.9027, -71.2519, "2027-03-10T15:00:00", "sun", "up", "2027-03-10T10:42:00",
     "2027-03-10T16:55:16", "2027-03-10T23:08:02"},
    {"la_serena", -29.9027, -71.2519, "2027-03-10T15:00:00", "moon", "up", "2027-03-10T12:44:39",
     "2027-03-10T18:31:54", "2027-03-11T00:12:37"},
    {"la_serena", -29.9027, -71.2519, "2027-03-10T15:00:00", "jupiter", "down",
     "2027-03-10T21:33:19", "2027-03-11T02:56:31", "2027-03-11T08:19:42"},
    {"la_serena", -29.9027, -71.2519, "2027-03-10T15:00:00", "sirius", "down",
     "2027-03-10T17:36:03", "2027-03-11T00:17:36", "2027-03-11T06:59:08"},
    {"la_serena", -29.9027, -71.2519, "2027-03-10T15:00:00", "vega", "up", "2027-03-10T07:58:09",
     "2027-03-10T12:11:03", "2027-03-10T16:23:57"},
    {"la_serena", -29.9027, -71.2519, "2027-03-10T15:00:00", "canopus", "up", "2027-03-10T14:34:28",
     "2027-03-10T23:55:51", "2027-03-11T09:17:13"},
    {"denver", 39.7392, -104.9903, "2027-09-16T03:00:00", "sun", "down", "2027-09-16T12:41:52",
     "2027-09-16T18:54:47", "2027-09-17T01:07:01"},
    {"denver", 39.7392, -104.9903, "2027-09-16T03:00:00", "moon", "up", "2027-09-16T00:50:33",
     "2027-09-16T07:02:53", "2027-09-16T13:25:18"},
    {"denver", 39.7392, -104.9903, "2027-09-16T03:00:00", "jupiter", "down", "2027-09-16T11:40:32",
     "2027-09-16T18:10:20", "2027-09-17T00:39:58"},
    {"denver", 39.7392, -104.9903, "2027-09-16T03:00:00", "sirius", "down", "2027-09-16T09:00:44",
     "2027-09-16T14:05:08", "2027-09-16T19:09:33"},
    {"denver", 39.7392, -104.9903, "2027-09-16T03:00:00", "vega", "up", "2027-09-15T17:07:04",
     "2027-09-16T01:58:37", "2027-09-16T10:50:11"},
    {"denver", 39.7392, -104.9903, "2027-09-16T03:00:00", "canopus", "down", "never",
     "2027-09-16T13:43:22", "never"},
};

// Gives the UT text as a Modified Julian Date, or NaN when the text isn't a full date and time.
// The test relies on that NaN to recognise the words in the table: "never" fills none of the six
// numbers. "2027-01-03T22:13:00" gives 61408 days plus 79980 / 86400, about 61408.9257.
double MjdOf(const char* iso) {
  int y, mo, d, h, mi, s;
  if (std::sscanf(iso, "%d-%d-%dT%d:%d:%d", &y, &mo, &d, &h, &mi, &s) != 6) return NAN;
  using namespace std::chrono;
  const sys_days day{year{y} / mo / d};
  // MJD 0 is midnight at the start of 1858-11-17. The day difference is a whole number, so the
  // time of day must be divided by a floating 86400.0; integer division would drop it.
  return (day - sys_days{year{1858} / November / 17}).count() + (h * 3600 + mi * 60 + s) / 86400.0;
}

// The star names are in lower case because ObjectOf compares them exactly with the table's body
// names.
SkyCatalogue SkyOfTheReference() {
  SkyCatalogue sky = CatalogueOfBodies();
  const struct {
    const char* name;
    double ra, dec;
  } stars[] = {
      {"sirius", 101.2872, -16.7161}, {"vega", 279.2347, 38.7837}, {"canopus", 95.9880, -52.6957}};
  for (const auto& s : stars) {
    NamedStar star;
    star.RaJ2000 = s.ra;
    star.DecJ2000 = s.dec;
    star.ProperName = s.name;
    sky.Stars.push_back(star);
  }
  return sky;
}

// The returned star reference is an index into sky.Stars, so it holds only for this catalogue with
// its stars in the same order. Stars are tried first; any name other than theirs, "sun" or "moon"
// resolves to Jupiter, so a row for another body needs its own case here.
ObjectRef ObjectOf(const SkyCatalogue& sky, const std::string& body) {
  for (uint32_t i = 0; i < sky.Stars.size(); ++i)
    if (sky.Stars[i].ProperName == body) return {ObjectKind::Star, i};
  return BodyRef(sky, body == "sun" ? "Sun" : body == "moon" ? "Moon" : "Jupiter");
}

TEST(Passage, AgreesWithTheReferenceWithinAMinute) {
  const SkyCatalogue sky = SkyOfTheReference();
  for (const ReferencePassage& r : kReference) {
    // Every row runs in the same test, so a failure needs the place and body to tell which row it
    // came from.
    SCOPED_TRACE(std::string(r.place) + " " + r.body);
    // The instants are in UT, hence a clock offset of zero.
    const LookMoment moment{MjdOf(r.instant), 0};
    // Observer takes longitude first, the reverse of the table's order.
    const Observer place{r.longitude, r.latitude, 0};
    const HorizonPassage pass =
        ComputeObjectNow(sky, ObjectOf(sky, r.body), moment, place, ShippedEphemeris()).Passage;
    EXPECT_EQ(pass.Up, std::string(r.now) == "up");
    // As a std::string the text is compared by content; comparing the raw pointers would not do
    // that.
    const std::string rise = r.rise;
    // The rise text alone decides the kind, since rows with "circumpolar" or "never" repeat the
    // word under set.
    const DayKind kind = rise == "circumpolar" ? DayKind::AlwaysUp
                         : rise == "never"     ? DayKind::AlwaysDown
                                               : DayKind::RisesOrSets;
    EXPECT_EQ(pass.Kind, kind);
    // A word in place of a time means the passage must hold no value there; a time means it must
    // hold one close to it. For Vega at Berlin, rise and set must be empty while the transit must
    // be found near 10:48:53.
    const auto near = [](const std::optional<double>& found, const char* expected) {
      if (std::isnan(MjdOf(expected))) {
        EXPECT_FALSE(found) << expected;
        return;
      }
      // A failed assertion leaves only this lambda, so the row's other instants and the later rows
      // are still checked. It also guards the dereference below.
      ASSERT_TRUE(found) << expected;
      // The difference is in days; times 86400 it is in seconds, and exactly 60 already fails.
      EXPECT_LT(std::fabs(*found - MjdOf(expected)) * 86400, 60) << expected;
    };
    near(pass.Rise, r.rise);
    near(pass.Transit, r.transit);
    near(pass.Set, r.set);
  }
}

}  // namespace
}  // namespace kestrava
