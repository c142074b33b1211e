// find and tonight at two high places: the same rise and set as each other
// and as PyEphem, on the standard horizon whatever the elevation and below a
// dipped one where the observer sets a dip.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_fixture.h"

namespace kestrava {
namespace {

// Seconds since 2026-01-15 0 h UT of the ISO time the JSON gives `field` after
// the first `after` ("name":"Jupiter"); NaN when there is none.
double UtSecondsOf(const std::string& json, const std::string& after, const std::string& field) {
  const size_t object = json.find(after);
  if (object == std::string::npos) return NAN;
  const size_t at = json.find("\"" + field + "\":\"", object);
  if (at == std::string::npos || at > json.find('}', object)) return NAN;
  int y, mo, d, h, mi, s, oh, om;
  char sign;
  if (std::sscanf(json.c_str() + at + field.size() + 4, "%d-%d-%dT%d:%d:%d%c%d:%d", &y, &mo, &d, &h,
                  &mi, &s, &sign, &oh, &om) != 9)
    return NAN;
  using namespace std::chrono;
  const sys_days day{year{y} / mo / d};
  const double days = (day - sys_days{year{2026} / January / 15}).count();
  return days * 86400 + h * 3600 + mi * 60 + s - (sign == '-' ? -1 : 1) * (oh * 3600 + om * 60);
}

// A UT reading of 2026-01-15 or -16 in the same seconds.
double Ut(int day, int h, int m, int s) {
  return (day - 15) * 86400.0 + h * 3600 + m * 60 + s;
}

struct HighPlace {
  const char* name;
  const char* zone;
  const char* longitude;
  const char* latitude;
  const char* elevation;
};
constexpr HighPlace kDenver{"Denver", "America/Denver", "-104.9903", "39.7392", "1609"};
constexpr HighPlace kLaPaz{"La Paz", "America/La_Paz", "-68.1193", "-16.4897", "3640"};

class HighPlacesCommands : public CliFixture {
 protected:
  HighPlacesCommands() : CliFixture("") {}

  // A command at the place (at `elevation` when given) at noon of its
  // clock's date, on the data given.
  int At(const HighPlace& place, const char* date, std::vector<std::string> args,
         const std::string& dir = KESTRAVA_DATA_DIR, const char* elevation = nullptr) {
    for (const char* a : {"--date", date, "--time", "12:00:00", "--zone", place.zone, "--longitude",
                          place.longitude, "--latitude", place.latitude, "--elevation",
                          elevation ? elevation : place.elevation})
      args.push_back(a);
    args.insert(args.end(), {"--dir", dir});
    return Run(args);
  }
};

// Jupiter and Sirius in the night after 2026-01-15 on each place's clock:
// below the horizon at noon, find gives the passage to come, tonight's. The
// references from tools/reference_rise_set.py --high-places (PyEphem 4.1.4,
// horizon -0:34 or -1:04, pressure 0, the elevation for the parallax).
TEST_F(HighPlacesCommands, FindAndTonightGiveTheSameRiseAndSetAsTheReference) {
  const struct {
    const HighPlace& place;
    const char* dip;
    const char* name;
    std::vector<std::string> tonight;  // the options that list it
    double rise, set;                  // UT seconds from 2026-01-15
  } cases[] = {
      {kDenver, "0", "Jupiter", {"--type", "planet"}, Ut(15, 23, 19, 3), Ut(16, 14, 2, 43)},
      {kDenver,
       "0",
       "Sirius",
       {"--type", "star", "--magnitude", "-1"},
       Ut(16, 0, 59, 6),
       Ut(16, 11, 7, 55)},
      {kDenver, "0.5", "Jupiter", {"--type", "planet"}, Ut(15, 23, 16, 3), Ut(16, 14, 5, 43)},
      {kLaPaz, "0", "Jupiter", {"--type", "planet"}, Ut(15, 22, 40, 13), Ut(16, 9, 47, 26)},
      {kLaPaz,
       "0",
       "Sirius",
       {"--type", "star", "--magnitude", "-1"},
       Ut(15, 21, 14, 33),
       Ut(16, 9, 58, 18)},
      {kLaPaz,
       "0.5",
       "Sirius",
       {"--type", "star", "--magnitude", "-1"},
       Ut(15, 21, 12, 22),
       Ut(16, 10, 0, 29)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.place.name) + " " + c.name + " dip " + c.dip);
    std::vector<std::string> tonight = {"tonight", "--json", "--horizon-dip", c.dip};
    tonight.insert(tonight.end(), c.tonight.begin(), c.tonight.end());
    ASSERT_EQ(At(c.place, "2026-01-15", tonight), 0) << err_;
    const std::string object = std::string("{\"name\":\"") + c.name + "\"";
    const double listedRise = UtSecondsOf(out_, object, "rise");
    const double listedSet = UtSecondsOf(out_, object, "set");
    ASSERT_EQ(At(c.place, "2026-01-15",
                 {"find", c.name, "--json", "--limit", "1", "--horizon-dip", c.dip}),
              0)
        << err_;
    const double cardRise = UtSecondsOf(out_, object, "rise");
    const double cardSet = UtSecondsOf(out_, object, "set");
    // The ISO times are to the second; the two searches start apart.
    EXPECT_NEAR(listedRise, cardRise, 2);
    EXPECT_NEAR(listedSet, cardSet, 2);
    EXPECT_NEAR(cardRise, c.rise, 60);
    EXPECT_NEAR(cardSet, c.set, 60);
  }
}

// La Paz, 3640 m: the Sun rises at 10:11:52 and sets at 23:11:51 UT on the
// standard horizon, at 10:09:36 and 23:14:07 below a 0.5 degree dip
// (PyEphem, as above).
TEST_F(HighPlacesCommands, TheElevationMovesNoHorizonAndADipDoes) {
  const std::string dippedConf =
      ShippedDataBut("kestrava.conf", "zone = UTC\nhorizon_dip_deg = 0.5\n");
  const struct {
    const char* what;
    std::vector<std::string> args;
    std::string dir;
    const char* elevation;
    double rise, set;
  } cases[] = {
      {"the elevation", {}, KESTRAVA_DATA_DIR, nullptr, Ut(15, 10, 11, 52), Ut(15, 23, 11, 51)},
      {"sea level", {}, KESTRAVA_DATA_DIR, "0", Ut(15, 10, 11, 52), Ut(15, 23, 11, 51)},
      {"--horizon-dip",
       {"--horizon-dip", "0.5"},
       KESTRAVA_DATA_DIR,
       nullptr,
       Ut(15, 10, 9, 36),
       Ut(15, 23, 14, 7)},
      {"kestrava.conf's dip", {}, dippedConf, nullptr, Ut(15, 10, 9, 36), Ut(15, 23, 14, 7)},
      {"--horizon-dip over kestrava.conf's",
       {"--horizon-dip", "0"},
       dippedConf,
       nullptr,
       Ut(15, 10, 11, 52),
       Ut(15, 23, 11, 51)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> args = {"find", "Sun", "--json", "--limit", "1"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    ASSERT_EQ(At(kLaPaz, "2026-01-15", args, c.dir, c.elevation), 0) << err_;
    EXPECT_NEAR(UtSecondsOf(out_, "\"name\":\"Sun\"", "rise"), c.rise, 60) << out_;
    EXPECT_NEAR(UtSecondsOf(out_, "\"name\":\"Sun\"", "set"), c.set, 60) << out_;
  }
}

TEST_F(HighPlacesCommands, ADipOutsideItsRangeIsRefused) {
  const struct {
    const char* command;
    const char* dip;
    const char* error;
  } cases[] = {
      {"find", "6", "--horizon-dip: 6 is outside 0..5"},
      {"tonight", "-0.5", "--horizon-dip: -0.5 is outside 0..5"},
      {"plot", "deep", "--horizon-dip: 'deep' is not a number"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    std::vector<std::string> args = {c.command};
    if (std::string(c.command) == "find") args.push_back("Sun");
    if (std::string(c.command) == "plot")
      args.insert(args.end(), {"altitude", "Sun", "-o", "p.png"});
    args.insert(args.end(), {"--horizon-dip", c.dip});
    EXPECT_EQ(At(kDenver, "2026-01-15", args), 2);
    EXPECT_NE(err_.find(c.error), std::string::npos) << err_;
  }
}

}  // namespace
}  // namespace kestrava
