#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "cli/cli_fixture.h"

namespace kestrava {
namespace {

// Tokyo on the night after 2026-01-15, the shipped data unless another
// directory is given.
std::vector<std::string> AtTokyo(std::vector<std::string> args,
                                 const std::string& dir = KESTRAVA_DATA_DIR) {
  for (const char* a : {"--date", "2026-01-15", "--longitude", "139.7", "--latitude", "35"})
    args.push_back(a);
  args.insert(args.end(), {"--dir", dir});
  return args;
}

class TonightCommand : public CliFixture {
 protected:
  TonightCommand() : CliFixture("tonight") {}
};

TEST_F(TonightCommand, ListsWhatIsUpDuringTheDarkness) {
  ASSERT_EQ(Run(AtTokyo({"--type", "galaxy", "--magnitude", "8", "--altitude", "40"})), 0) << err_;
  // Astronomical dusk 09:21:24 UT and dawn 20:19:37 UT (the PyEphem table).
  EXPECT_TRUE(out_.starts_with("From 2026-01-15 18:21 to 2026-01-16 05:20\n")) << out_;
  EXPECT_NE(out_.find("Andromeda Galaxy"), std::string::npos) << out_;
  // The spaces limit the match to the separate word, so a name that merely contains "star" does
  // not count.
  EXPECT_EQ(out_.find(" star "), std::string::npos) << out_;
  // The Large Magellanic Cloud never climbs above Tokyo's horizon.
  EXPECT_EQ(out_.find("Magellanic"), std::string::npos) << out_;
}

TEST_F(TonightCommand, JsonAndTheOrders) {
  ASSERT_EQ(Run(AtTokyo({"--json", "--sort", "altitude", "--limit", "5", "--type", "planet"})), 0)
      << err_;
  EXPECT_TRUE(out_.starts_with("{\"start\":\"2026-01-15T18:21:2")) << out_;
  // JSON keeps the seconds that the text form rounds away: dawn at 20:19:37 UT is 05:19:37 on the
  // clock nine hours ahead, shown as 05:20 in the test above.
  EXPECT_NE(out_.find("\"end\":\"2026-01-16T05:19:"), std::string::npos) << out_;
  // One brace opens the answer and each object adds one, so a limit of 5 allows 6.
  EXPECT_LE(std::count(out_.begin(), out_.end(), '{'), 6);
  // Highest first: Jupiter, near opposition at +21 deg, culminates at about 76 deg.
  EXPECT_NE(out_.find("\"objects\":[{\"name\":\"Jupiter\""), std::string::npos) << out_;
  // Given times replace dusk and dawn as the ends of the list's span.
  ASSERT_EQ(Run(AtTokyo({"--from", "20:00", "--to", "22:00", "--magnitude", "1"})), 0) << err_;
  EXPECT_TRUE(out_.starts_with("From 2026-01-15 20:00 to 2026-01-15 22:00\n")) << out_;
}

// Berlin on the evening of 2027-01-03: Jupiter rises that evening and sets the
// next morning, 18:51:07 and 09:24:27 UT (PyEphem, tools/reference_rise_set.py
// --passages), so its set carries its date, as on the card.
TEST_F(TonightCommand, ARiseOrSetOffTheEveningsDateCarriesItsDate) {
  const std::vector<std::string> berlin = {
      "--type",      "planet", "--date",   "2027-01-03",    "--time", "21:00",
      "--longitude", "13.405", "--zone",   "Europe/Berlin", "--dir",  KESTRAVA_DATA_DIR,
      "--latitude",  "52.52"};
  ASSERT_EQ(Run(berlin), 0) << err_;
  const size_t row = out_.find("\nJupiter ");
  ASSERT_NE(row, std::string::npos) << out_;
  const std::string line = out_.substr(row + 1, out_.find('\n', row + 1) - row - 1);
  EXPECT_NE(line.find("  19:51             2027-01-04 10:24"), std::string::npos) << line;
  std::vector<std::string> json = berlin;
  json.push_back("--json");
  ASSERT_EQ(Run(json), 0) << err_;
  EXPECT_NE(out_.find("\"rise\":\"2027-01-03T19:51:"), std::string::npos) << out_;
  EXPECT_NE(out_.find("\"set\":\"2027-01-04T10:24:"), std::string::npos) << out_;
}

TEST_F(TonightCommand, ArgumentsThatCannotBeUsed) {
  const struct {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--sort", "name"}, "--sort takes best, transit or altitude"},
      {{"--from", "20:00"}, "give both --from and --to"},
      {{"--altitude", "95"}, "altitude"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(Run(AtTokyo(c.args)), 2);
    EXPECT_NE(err_.find(c.error), std::string::npos) << err_;
  }
  // No darkness at 69 N in midsummer.
  EXPECT_EQ(Run({"--date", "2026-06-21", "--longitude", "18.9", "--latitude", "69", "--dir",
                 KESTRAVA_DATA_DIR}),
            1);
  EXPECT_NE(err_.find("no darkness"), std::string::npos) << err_;
}

// Where the Sun stays below -18 deg all day (at the south pole it stands at
// -23.4 deg on 2026-06-21, at 85 N it culminates at -18.4 deg on 2026-12-21),
// the darkness is the 24 hours from the clock's noon, and the list says so.
TEST_F(TonightCommand, APolarNightIsDarkAllDay) {
  const struct {
    const char* date;
    const char* latitude;
  } nights[] = {{"2026-06-21", "-90"}, {"2026-12-21", "85"}};
  for (const auto& n : nights) {
    SCOPED_TRACE(n.latitude);
    const std::vector<std::string> args = {"--date",     n.date,           "--longitude", "0",
                                           "--latitude", n.latitude,       "--zone",      "UTC",
                                           "--dir",      KESTRAVA_DATA_DIR};
    ASSERT_EQ(Run(args), 0) << err_;
    const std::string day(n.date), next = day.substr(0, 8) + "22";
    EXPECT_TRUE(out_.starts_with("From " + day + " 12:00 to " + next +
                                 " 12:00, dark all day: the Sun stays below -18°\n"))
        << out_;
    EXPECT_TRUE(err_.empty()) << err_;
  }
  ASSERT_EQ(Run({"--date", "2026-06-21", "--latitude", "-90", "--longitude", "0", "--json", "--dir",
                 KESTRAVA_DATA_DIR}),
            0)
      << err_;
  EXPECT_NE(out_.find("\"dark_all_day\":true"), std::string::npos) << out_;
}

// A newcomer in Berlin on a January night, every option left out: the list
// opens with the well known (the Moon, the planets, named stars, M 42, M 45,
// no bare catalogue number before them), at their best in the order of the
// night, and nothing that stays below 20 degrees in the darkness.
TEST_F(TonightCommand, TheDefaultsOpenWithWhatANewcomerWouldLookAt) {
  ASSERT_EQ(Run({"--json", "--date", "2027-01-15", "--longitude", "13.405", "--latitude", "52.52",
                 "--zone", "Europe/Berlin", "--dir", KESTRAVA_DATA_DIR}),
            0)
      << err_;
  struct Listed {
    std::string name, best;
    double altitude;
  };
  std::vector<Listed> listed;
  for (size_t at = out_.find("{\"name\":\""); at != std::string::npos;
       at = out_.find("{\"name\":\"", at + 1)) {
    const size_t name = at + 9, best = out_.find("\"best_time\":\"", at) + 13;
    const size_t altitude = out_.find("\"best_altitude\":", at) + 16;
    listed.push_back({out_.substr(name, out_.find('"', name) - name), out_.substr(best, 25),
                      std::stod(out_.substr(altitude, 12))});
  }
  ASSERT_GT(listed.size(), 40u) << out_;
  size_t lastShowpiece = 0;
  for (size_t i = 0; i < listed.size(); ++i) {
    SCOPED_TRACE(listed[i].name);
    EXPECT_GE(listed[i].altitude, 20);
    EXPECT_NE(listed[i].name, "LV Dra");
    // A planet's moon is seen with its planet, not looked for on its own.
    for (const char* moon : {"Io", "Europa", "Ganymede", "Callisto", "Titan"})
      EXPECT_NE(listed[i].name, moon);
    for (const char* showpiece : {"Moon", "Jupiter", "Saturn", "Orion Nebula", "Pleiades"})
      if (listed[i].name == showpiece) lastShowpiece = std::max(lastShowpiece, i);
  }
  ASSERT_GT(lastShowpiece, 0u);
  for (size_t i = 0; i <= lastShowpiece; ++i) {
    SCOPED_TRACE(listed[i].name);
    const bool messier = listed[i].name.starts_with("M ");
    EXPECT_TRUE(messier || listed[i].name.find_first_of("0123456789") == std::string::npos);
    // The ISO times on one clock sort as text.
    if (i > 0) {
      EXPECT_LE(listed[i - 1].best, listed[i].best);
    }
  }
  for (const char* showpiece : {"Moon", "Jupiter", "Saturn", "Orion Nebula", "Pleiades"})
    EXPECT_NE(out_.find(std::string("{\"name\":\"") + showpiece + "\""), std::string::npos)
        << showpiece;
}

TEST_F(TonightCommand, AMissingNameFileLeavesOnlyItsObjectsOut) {
  ASSERT_EQ(Run(AtTokyo({"--magnitude", "2"}, ShippedDataBut("DEEPSKY.TBL"))), 0) << err_;
  EXPECT_NE(err_.find("DEEPSKY.TBL"), std::string::npos) << err_;
  EXPECT_NE(out_.find("Sirius"), std::string::npos) << out_;
  EXPECT_NE(out_.find("Jupiter"), std::string::npos) << out_;
}

class PlotCommand : public CliFixture {
 protected:
  PlotCommand() : CliFixture("plot altitude") {}
};

TEST_F(PlotCommand, WritesThePictureOfTheNight) {
  ASSERT_EQ(Run(AtTokyo({"M31", "Jupiter", "-o", "night.png"})), 0) << err_;
  EXPECT_EQ(out_, (dir_ / "night.png").string() + ": 800 x 450 pixels, 2 objects\n");
  EXPECT_EQ(PngSize(ReadBytes(dir_ / "night.png")), std::make_pair(800u, 450u));
  // An unknown name is a failed lookup and ends with 1, leaving no file; a missing -o, below, is a
  // wrong command line and ends with 2.
  EXPECT_EQ(Run(AtTokyo({"Xyzzy", "-o", "other.png"})), 1);
  EXPECT_NE(err_.find("\"Xyzzy\" not found"), std::string::npos) << err_;
  EXPECT_FALSE(std::filesystem::exists(dir_ / "other.png"));
  EXPECT_EQ(Run(AtTokyo({"M31"})), 2);
  EXPECT_NE(err_.find("-o FILE.png"), std::string::npos) << err_;
}

TEST_F(PlotCommand, ADamagedNameFileLeavesOnlyItsObjectsOut) {
  const std::string data = ShippedDataBut("STARNAME.TBL", "Vega\tis here\n");
  ASSERT_EQ(Run(AtTokyo({"M31", "Jupiter", "-o", "night.png"}, data)), 0) << err_;
  EXPECT_NE(err_.find("STARNAME.TBL"), std::string::npos) << err_;
  EXPECT_EQ(PngSize(ReadBytes(dir_ / "night.png")), std::make_pair(800u, 450u));
}

}  // namespace
}  // namespace kestrava
