#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cli/cli_fixture.h"

namespace kestrava {
namespace {

class FindCommand : public CliFixture {
 protected:
  FindCommand() : CliFixture("find") {}

  // Finds in the shipped name files, at Tokyo on the evening of 2026-01-15
  // unless the arguments say otherwise.
  int Find(std::vector<std::string> args) {
    args.insert(args.begin(), kTokyoEvening.begin(), kTokyoEvening.end());
    args.insert(args.end(), {"--dir", KESTRAVA_DATA_DIR});
    return Run(args);
  }

  static constexpr std::array<const char*, 8> kTokyoEvening = {
      "--date", "2026-01-15", "--time", "21:00:00", "--longitude", "139.7", "--latitude", "35"};
};

TEST_F(FindCommand, PrintsTheCardOfTheBestMatch) {
  ASSERT_EQ(Find({"M", "31"}), 0) << err_;
  EXPECT_TRUE(out_.starts_with("Andromeda Galaxy\n")) << out_;
  for (const char* line : {
           "  Designations          M 31, NGC 224\n",
           "  Type                  spiral galaxy\n",
           "  Constellation         Andromeda\n",
           "  Size                  189.1′ × 61.7′\n",
           "  RA, Dec J2000         00h 42m 44.3s  +41° 16′ 08″\n",
           // Precessed by 26 years: 3.29 s a year in RA, 20.0″ cos(RA) in Dec,
           // and the nutation and aberration of the day.
           "  RA, Dec of date       00h 44m 09.7s  +41° 24′ 5",
           "  Rise                  ",
           "  Transit               ",
       }) {
    EXPECT_NE(out_.find(line), std::string::npos) << line << "\n" << out_;
  }
  EXPECT_TRUE(err_.empty());
}

TEST_F(FindCommand, JsonListsTheMatchesBestFirst) {
  ASSERT_EQ(Find({"α Lyr", "--json", "--limit", "1"}), 0) << err_;
  EXPECT_TRUE(out_.starts_with(
      "[{\"name\":\"Vega\", \"designations\":[\"α Lyr\", \"3 Lyr\", \"HIP 91262\", "
      "\"HD 172167\"], \"type\":\"star\", \"constellation\":\"Lyra\", \"magnitude\":0.03, "
      "\"size\":null, \"ra_j2000\":279.2347, \"dec_j2000\":38.7837, \"ra\":"))
      << out_;
  for (const char* field : {"\"dec\":", "\"azimuth\":", "\"altitude\":", "\"rise\":\"2026-01-1",
                            "\"transit\":\"2026-01-1", "\"set\":\"2026-01-1",
                            "\"circumpolar\":false, \"never_rises\":false"}) {
    EXPECT_NE(out_.find(field), std::string::npos) << field << "\n" << out_;
  }
  EXPECT_EQ(out_.find("civil_dusk"), std::string::npos);
  // The clock's day has one rise, transit and set of Vega, and no twilights.
  EXPECT_NE(out_.find("\"day\":{\"date\":\"2026-01-15\", \"rise\":[\"2026-01-15T"),
            std::string::npos)
      << out_;
  EXPECT_EQ(out_.find("twilights"), std::string::npos);
  ASSERT_EQ(Find({"m3", "--json", "--limit", "3"}), 0) << err_;
  EXPECT_TRUE(out_.starts_with("[{\"name\":\"M 3\"")) << out_;
  // Three matches, each with its day's object and nothing else inside.
  size_t matches = 0;
  for (size_t at = out_.find("{\"name\":"); at != std::string::npos;
       at = out_.find("{\"name\":", at + 1))
    ++matches;
  EXPECT_EQ(matches, 3u);
  EXPECT_EQ(std::count(out_.begin(), out_.end(), '{'), 6);
}

TEST_F(FindCommand, AnUnknownNameExitsWithOneAndCloseNames) {
  EXPECT_EQ(Find({"Betelgeuze"}), 0);  // a misspelling is still found
  EXPECT_TRUE(out_.starts_with("Betelgeuse\n")) << out_;
  EXPECT_EQ(Find({"Xyzzy"}), 1);
  EXPECT_TRUE(out_.empty());
  EXPECT_TRUE(err_.starts_with("kestrava-cli find: \"Xyzzy\" not found; did you mean ")) << err_;
  EXPECT_EQ(Find({"Xyzzy", "--json"}), 1);
  EXPECT_EQ(out_, "[]\n");
}

// Asterisms and the common names a newcomer would type, each with its name
// and type as the catalogues give them: M 86 by its Messier number (not a
// designation of another catalogue as its name), M 81 and the Pleiades as
// Messier's list types them.
TEST_F(FindCommand, AsterismsAndCommonNamesAreFoundWithTheirTypes) {
  const struct {
    const char* typed;
    const char* name;
    const char* type;
  } cases[] = {
      {"Southern Cross", "Southern Cross", "asterism"},
      {"Plough", "Big Dipper", "asterism"},
      {"big dipper", "Big Dipper", "asterism"},
      {"Summer Triangle", "Summer Triangle", "asterism"},
      {"Pleiades", "Pleiades", "open cluster"},
      {"Omega Centauri", "Omega Centauri", "globular cluster"},
      {"47 Tucanae", "47 Tucanae", "globular cluster"},
      {"Large Magellanic Cloud", "Large Magellanic Cloud", "spiral galaxy"},
      {"Small Magellanic", "Small Magellanic Cloud", "irregular galaxy"},
      {"M 86", "M 86", "elliptical galaxy"},
      {"M 81", "Bode's Galaxy", "spiral galaxy"},
      {"M 64", "Black Eye Galaxy", "spiral galaxy"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ASSERT_EQ(Find({c.typed, "--json", "--limit", "1"}), 0) << err_;
    EXPECT_TRUE(out_.starts_with("[{\"name\":\"" + std::string(c.name) + "\"")) << out_;
    EXPECT_NE(out_.find("\"type\":\"" + std::string(c.type) + "\""), std::string::npos) << out_;
  }
  // The Southern Cross stands at the middle of its four stars, SIMBAD's
  // places of α, β, γ and δ Cru averaged: 12h30m09s, -59.66°.
  ASSERT_EQ(Find({"Southern Cross", "--json", "--limit", "1"}), 0) << err_;
  const auto number = [&](const std::string& key) {
    return std::stod(out_.substr(out_.find("\"" + key + "\":") + key.size() + 3));
  };
  EXPECT_NEAR(number("ra_j2000"), 187.54, 0.1);
  EXPECT_NEAR(number("dec_j2000"), -59.66, 0.1);
}

TEST_F(FindCommand, ArgumentsThatCannotBeUsed) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* error;
  } cases[] = {
      {{}, 2, "kestrava-cli find: give a name to find"},
      {{"Vega", "--limit", "0"}, 2, "limit"},
      {{"Vega", "--colour"}, 2, "--colour"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(Find(c.args), c.status);
    EXPECT_NE(err_.find(c.error), std::string::npos) << err_;
  }
  // Without the name files there is nothing to search.
  EXPECT_EQ(Run({"Vega", "--longitude", "0", "--latitude", "0", "--date", "2026-01-15"}), 1);
  EXPECT_NE(err_.find("STARNAME.TBL: cannot be read"), std::string::npos) << err_;
}

// A name file that is missing, or holds a picture where its table should be,
// is reported once; the names of the other files are still found.
TEST_F(FindCommand, ANameFileThatCannotBeReadLeavesOnlyItsOwnNamesOut) {
  const std::string_view picture("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  const struct {
    const char* file;
    const char* other;  // a name from another file, and what it finds
    const char* found;
  } files[] = {
      {"STARNAME.TBL", "M 31", "Andromeda Galaxy"},
      {"DEEPSKY.TBL", "Vega", "Vega"},
      {"CONSTNAM.TBL", "M 31", "Andromeda Galaxy"},
  };
  for (const auto& f : files) {
    for (const std::optional<std::string_view> bytes :
         {std::optional<std::string_view>(), std::optional(picture)}) {
      SCOPED_TRACE(std::string(f.file) + (bytes ? " damaged" : " missing"));
      const std::string data = ShippedDataBut(f.file, bytes);
      for (const auto& [typed, found] :
           {std::pair{"Jupiter", "Jupiter"}, std::pair{f.other, f.found}}) {
        std::vector<std::string> args(kTokyoEvening.begin(), kTokyoEvening.end());
        args.insert(args.end(), {typed, "--limit", "1", "--dir", data});
        ASSERT_EQ(Run(args), 0) << err_;
        EXPECT_TRUE(out_.starts_with(std::string(found) + "\n")) << out_;
        EXPECT_NE(err_.find(f.file), std::string::npos) << err_;
        EXPECT_EQ(err_.find('\n'), err_.size() - 1) << "one message: " << err_;
      }
    }
  }
}

// The value of a JSON field holding an ISO time: seconds since the clock's
// midnight of 2026-01-15 and the offset as written; NaN when it is null.
double SecondsOfField(const std::string& json, const std::string& field, std::string& offset) {
  const size_t at = json.find("\"" + field + "\":");
  if (at == std::string::npos) return NAN;
  const std::string value = json.substr(at + field.size() + 3, 26);
  if (value.starts_with("null")) return NAN;
  int y, mo, d, h, mi, s;
  char sign;
  int oh, om;
  if (std::sscanf(value.c_str(), "\"%d-%d-%dT%d:%d:%d%c%d:%d", &y, &mo, &d, &h, &mi, &s, &sign, &oh,
                  &om) != 9)
    return NAN;
  offset = value.substr(20, 6);
  return (d - 15) * 86400.0 + h * 3600 + mi * 60 + s;
}

// The Sun at Tokyo at noon of 2026-01-15 against tools/reference_rise_set.py
// (PyEphem), on the clock 9 hours ahead of UT: set 07:52:21 UT, the dusks of
// the night to come 08:19:52, 08:50:58 and 09:21:24 UT.
TEST_F(FindCommand, TheSunsEventsAgreeWithTheReference) {
  ASSERT_EQ(Run({"Sun", "--json", "--limit", "1", "--date", "2026-01-15", "--time", "12:00:00",
                 "--longitude", "139.7", "--latitude", "35", "--dir", KESTRAVA_DATA_DIR}),
            0)
      << err_;
  const struct {
    const char* field;
    double seconds;  // after the clock's midnight
  } expected[] = {
      {"set", (16 * 60 + 52) * 60 + 21},
      {"civil_dusk", (17 * 60 + 19) * 60 + 52},
      {"nautical_dusk", (17 * 60 + 50) * 60 + 58},
      {"astronomical_dusk", (18 * 60 + 21) * 60 + 24},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.field);
    std::string offset;
    const double found = SecondsOfField(out_, e.field, offset);
    ASSERT_FALSE(std::isnan(found)) << out_;
    EXPECT_LT(std::fabs(found - e.seconds), 60);
    EXPECT_EQ(offset, "+09:00");
  }
  // The passage in progress began that morning; the night's dawns are the next day's.
  for (const char* field : {"rise", "transit"})
    EXPECT_NE(out_.find(std::string("\"") + field + "\":\"2026-01-15T"), std::string::npos)
        << field;
  for (const char* field : {"civil_dawn", "nautical_dawn", "astronomical_dawn"})
    EXPECT_NE(out_.find(std::string("\"") + field + "\":\"2026-01-16T"), std::string::npos)
        << field;
}

// Beyond the polar circle at midsummer the Sun neither rises nor sets, and
// the card says so.
TEST_F(FindCommand, TheMidnightSunHasNoRiseAndNoSet) {
  const std::vector<std::string> tromso = {
      "Sun", "--limit",     "1",    "--date", "2026-06-21",     "--latitude",
      "69",  "--longitude", "18.9", "--dir",  KESTRAVA_DATA_DIR};
  std::vector<std::string> json = tromso;
  json.push_back("--json");
  ASSERT_EQ(Run(json), 0) << err_;
  for (const char* field : {"rise", "set", "civil_dusk", "astronomical_dawn"})
    EXPECT_NE(out_.find(std::string("\"") + field + "\":null"), std::string::npos) << field << out_;
  EXPECT_NE(out_.find("\"circumpolar\":true, \"never_rises\":false"), std::string::npos) << out_;
  ASSERT_EQ(Run(tromso), 0) << err_;
  EXPECT_NE(out_.find("circumpolar"), std::string::npos) << out_;
}

TEST_F(FindCommand, ABodyBelowTheHorizonSaysWhenItRises) {
  // The Moon is near new and stands below Tokyo's horizon in the evening.
  ASSERT_EQ(Find({"Moon", "--limit", "1"}), 0) << err_;
  EXPECT_NE(out_.find("  Now                   below the horizon\n"), std::string::npos) << out_;
  EXPECT_NE(out_.find("  Rise                  2026-01-16 "), std::string::npos) << out_;
  EXPECT_NE(out_.find("% lit"), std::string::npos) << out_;
  EXPECT_NE(out_.find(" km\n"), std::string::npos) << out_;
  // Its age is the time since the new moon of 2025-12-20 01:43:17 UT
  // (PyEphem's previous_new_moon): 26.428 days at 12:00 UT.
  ASSERT_EQ(Find({"Moon", "--limit", "1", "--json"}), 0) << err_;
  const size_t age = out_.find("\"moon_age\":");
  ASSERT_NE(age, std::string::npos) << out_;
  EXPECT_NEAR(std::stod(out_.substr(age + 11)), 26.428, 0.01) << out_;
}

// Berlin on the evening of 2027-01-03: Jupiter is up, so its card gives the
// rise that began its passage and the transit and set after midnight, on
// the clock's offset; PyEphem (tools/reference_rise_set.py --passages) gives
// 18:51:07, 02:07:44 and 09:24:27 UT.
TEST_F(FindCommand, AnObjectUpGivesThePassageInProgressAcrossMidnight) {
  ASSERT_EQ(Run({"Jupiter", "--json", "--limit", "1", "--longitude", "13.405", "--latitude",
                 "52.52", "--zone", "Europe/Berlin", "--date", "2027-01-03", "--time", "23:13",
                 "--dir", KESTRAVA_DATA_DIR}),
            0)
      << err_;
  for (const char* field : {"\"rise\":\"2027-01-03T19:51:", "\"transit\":\"2027-01-04T03:07:",
                            "\"set\":\"2027-01-04T10:24:", "\"circumpolar\":false"}) {
    EXPECT_NE(out_.find(field), std::string::npos) << field << "\n" << out_;
  }
}

// Berlin has two astronomical dusks on 2027-08-02, 00:03:22 and 23:57:59
// (PyEphem, the Sun's centre at -18 degrees): the night in progress a little
// after the first shows the first, the afternoon shows the night to come.
TEST_F(FindCommand, TheTwilightsAreThoseOfTheNightInProgressOrToCome) {
  const struct {
    const char* time;
    const char* dusk;
    const char* dawn;
  } cases[] = {
      {"00:30", "dusk 00:03, dawn 02:23", "\"astronomical_dusk\":\"2027-08-02T00:03:2"},
      {"12:00", "dusk 23:58, dawn 2027-08-03 02:28", "\"astronomical_dusk\":\"2027-08-02T23:5"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    std::vector<std::string> args = {
        "Sun",        "--limit", "1",      "--longitude",   "13.405",
        "--latitude", "52.52",   "--zone", "Europe/Berlin", "--date",
        "2027-08-02", "--time",  c.time,   "--dir",         KESTRAVA_DATA_DIR};
    ASSERT_EQ(Run(args), 0) << err_;
    EXPECT_NE(out_.find(std::string("  Astronomical twilight ") + c.dusk + "\n"), std::string::npos)
        << out_;
    args.push_back("--json");
    ASSERT_EQ(Run(args), 0) << err_;
    EXPECT_NE(out_.find(c.dawn), std::string::npos) << out_;
  }
}

// Every twilight of that day at Berlin, in time order, both astronomical dusks
// among them: /usr/bin/python3 tools/reference_rise_set.py --whole-day 52.52
// 13.405 2027-08-02 2 (PyEphem), on the clock two hours ahead of UT.
TEST_F(FindCommand, TheDaysJsonListsEveryTwilightOfTheDayTwoDusksIncluded) {
  ASSERT_EQ(Run({"Sun", "--json", "--limit", "1", "--longitude", "13.405", "--latitude", "52.52",
                 "--zone", "Europe/Berlin", "--date", "2027-08-02", "--time", "12:00", "--dir",
                 KESTRAVA_DATA_DIR}),
            0)
      << err_;
  const struct {
    const char* twilight;
    const char* event;
    int seconds;  // after the clock's midnight
  } expected[] = {
      {"astronomical", "dusk", 3 * 60 + 22},
      {"astronomical", "dawn", (2 * 60 + 22) * 60 + 36},
      {"nautical", "dawn", (3 * 60 + 48) * 60 + 5},
      {"civil", "dawn", (4 * 60 + 45) * 60 + 12},
      {"civil", "dusk", (21 * 60 + 38) * 60 + 49},
      {"nautical", "dusk", (22 * 60 + 35) * 60 + 18},
      {"astronomical", "dusk", (23 * 60 + 57) * 60 + 58},
  };
  ASSERT_NE(out_.find("\"day\":{\"date\":\"2027-08-02\""), std::string::npos) << out_;
  size_t at = out_.find("\"twilights\":[");
  ASSERT_NE(at, std::string::npos) << out_;
  for (const auto& e : expected) {
    SCOPED_TRACE(std::string(e.twilight) + " " + e.event);
    at = out_.find("{\"twilight\":", at + 1);
    ASSERT_NE(at, std::string::npos) << out_;
    char twilight[16], event[8];
    int h, m, s;
    ASSERT_EQ(std::sscanf(out_.c_str() + at,
                          "{\"twilight\":\"%15[a-z]\", \"event\":\"%7[a-z]\", "
                          "\"time\":\"2027-08-02T%d:%d:%d+02:00\"}",
                          twilight, event, &h, &m, &s),
              5)
        << out_.substr(at, 80);
    EXPECT_STREQ(twilight, e.twilight);
    EXPECT_STREQ(event, e.event);
    EXPECT_LT(std::abs((h * 60 + m) * 60 + s - e.seconds), 60);
  }
  EXPECT_EQ(out_.find("{\"twilight\":", at + 1), std::string::npos) << "no more that day";
}

}  // namespace
}  // namespace kestrava
