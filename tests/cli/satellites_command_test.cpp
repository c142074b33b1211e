/*
 * Follows two-line element sets through the command line: a test writes a file of them, imports it
 * as a group, then lists the group or asks for passes computed from it. The import has to come
 * first, since the later commands read what it kept under dir_. Results are checked as exact text,
 * or as values cut out of the JSON and compared with reference passes. Status 1 stands for input
 * that yields nothing, 2 for a bad option.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_fixture.h"

namespace kestrava {
namespace {

// Binary mode keeps line ends as they are on disk, which the exact comparisons of kept groups
// need. A file that cannot be opened reads as an empty string.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The gpredict sample (tests/data/satellites/README.md) and PyEphem's passes of it.
std::string Sample() {
  return ReadFile(std::string(KESTRAVA_TESTS_DIR) + "/data/satellites/gpredict_sample.tle");
}

const std::string kIssName = "ISS (ZARYA)";
const std::string kIss1 = "1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992";
const std::string kIss2 = "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614";

class SatellitesCommand : public CliFixture {
 protected:
  // The tests here mix several commands, so each Run names its command in its own arguments.
  SatellitesCommand() : CliFixture("") {}
  std::filesystem::path Group(const std::string& name) const {
    return dir_ / "satellites" / (name + ".tle");
  }
};

TEST_F(SatellitesCommand, TheUsageListsTheCommandsInOneColumnPastTheLongestName) {
  ASSERT_EQ(Run({"--help"}), 0) << err_;
  // The longest name, "satellites import", has 17 characters and two spaces after it, so every
  // description starts 19 characters after its name does.
  EXPECT_NE(out_.find("\n  satellites import  keep a file of two-line element sets\n"),
            std::string::npos)
      << out_;
  EXPECT_NE(out_.find("\n  passes             a satellite's visible passes over the place\n"),
            std::string::npos);
  EXPECT_NE(out_.find("\n  positions          where the Sun"), std::string::npos);
}

TEST_F(SatellitesCommand, ImportKeepsTheGoodSetsAsTheFilesGroupAndReportsEachBadLine) {
  std::string badChecksum = kIss1;
  badChecksum.back() = '0';
  temp_.Write("visual.txt", Sample() + "BROKEN\n" + badChecksum + "\n" + kIss2 + "\n2 99999\n");
  ASSERT_EQ(Run({"satellites", "import", "visual.txt"}), 0) << err_;
  EXPECT_EQ(out_, "kept 21 element sets as the group \"visual\"; lines left out: 2\n");
  EXPECT_EQ(err_,
            "kestrava-cli satellites import: visual.txt:65: checksum '0' in column 69, the line's "
            "digits give 2\n"
            "kestrava-cli satellites import: visual.txt:67: line 2 without its line 1\n");
  const std::string kept = ReadFile(Group("visual"));
  EXPECT_EQ(kept.rfind(kIssName + "\n" + kIss1 + "\n" + kIss2 + "\n", 0), 0u) << kept;
  // 21 sets of three lines each, name and two element lines, make 63.
  EXPECT_EQ(std::count(kept.begin(), kept.end(), '\n'), 63);

  // A file with no good set saves nothing and leaves the group as it was.
  temp_.Write("visual.txt", "BROKEN\n" + badChecksum + "\n" + kIss2 + "\n");
  EXPECT_EQ(Run({"satellites", "import", "visual.txt"}), 1);
  EXPECT_NE(err_.find("visual.txt holds no element set"), std::string::npos) << err_;
  EXPECT_EQ(ReadFile(Group("visual")), kept);
  // A new file of the group replaces it whole; another file is another group.
  temp_.Write("visual.txt", kIssName + "\n" + kIss1 + "\n" + kIss2 + "\n");
  temp_.Write("stations", kIss1 + "\r\n" + kIss2 + "\r\n");
  ASSERT_EQ(Run({"satellites", "import", "visual.txt"}), 0) << err_;
  ASSERT_EQ(Run({"satellites", "import", "stations"}), 0) << err_;
  EXPECT_EQ(ReadFile(Group("visual")), kIssName + "\n" + kIss1 + "\n" + kIss2 + "\n");
  // The source had no name line and CRLF ends: the kept set takes its catalogue number as its name
  // and has plain LF ends.
  EXPECT_EQ(ReadFile(Group("stations")), "25544\n" + kIss1 + "\n" + kIss2 + "\n");
  EXPECT_EQ(Run({"satellites", "import", "missing.txt"}), 1);
  EXPECT_NE(err_.find("cannot read"), std::string::npos) << err_;
}

TEST_F(SatellitesCommand, ListShowsEachSetsAgeAndMarksTheOnesOlderThanTwoWeeks) {
  temp_.Write("stations.txt", kIssName + "\n" + kIss1 + "\n" + kIss2 + "\n");
  ASSERT_EQ(Run({"satellites", "import", "stations.txt"}), 0) << err_;
  // The epoch is 2018-01-20 21:33:15 UTC.
  ASSERT_EQ(Run({"satellites", "list", "--date", "2018-02-03", "--time", "21:00", "--zone", "UTC"}),
            0)
      << err_;
  // The age here is 13 days 23:26:45, or 13.98: it prints as 14.0 but is not past two weeks, so
  // the row carries no mark. An hour later it is 14 days 0:26:45, or 14.019, and counts as old.
  EXPECT_EQ(out_,
            "group         number  name                      epoch (UTC)          age\n"
            "stations       25544  ISS (ZARYA)               2018-01-20T21:33:15  14.0 d\n");
  ASSERT_EQ(Run({"satellites", "list", "--date", "2018-02-03", "--time", "22:00", "--zone", "UTC",
                 "--json"}),
            0);
  EXPECT_EQ(out_,
            "[{\"group\":\"stations\", \"number\":25544, \"name\":\"ISS (ZARYA)\", "
            "\"epoch\":\"2018-01-20T21:33:15+00:00\", \"age_days\":14.019, \"old\":true}]\n");
}

// Every value of a text member of the JSON, in order: after `"key":"`.
std::vector<std::string> Values(const std::string& json, const std::string& key) {
  std::vector<std::string> values;
  // The key goes in unescaped, so a key such as rise":{"time reaches a time nested in the rise
  // object. The mark ends with an opening quote, so a null member is passed over.
  const std::string mark = "\"" + key + "\":\"";
  for (size_t at = json.find(mark); at != std::string::npos; at = json.find(mark, at + 1)) {
    const size_t start = at + mark.size();
    values.push_back(json.substr(start, json.find('"', start) - start));
  }
  return values;
}

// Seconds after 2018-01-21 0h of an ISO time on the UTC clock.
double SecondsOfIso(const std::string& iso) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  std::sscanf(iso.c_str(), "%d-%d-%dT%d:%d:%d", &y, &mo, &d, &h, &mi, &s);
  // Year and month are read but not used, so this holds only for days of January 2018.
  // 2018-01-23T18:00:00 gives (2 x 24 + 18) x 3600 = 237600.
  return ((d - 21) * 24 + h) * 3600.0 + mi * 60 + s;
}

TEST_F(SatellitesCommand, PassesGivesRiseCulminationAndSetAsPyEphemAndTheVisiblePart) {
  temp_.Write("visual.txt", Sample());
  ASSERT_EQ(Run({"satellites", "import", "visual.txt"}), 0) << err_;
  // The number of days must stay the last entry, because the second half of the test overwrites
  // it.
  const std::vector<std::string> paris = {"--date",  "2018-01-21", "--time",     "00:00",
                                          "--zone",  "UTC",        "--latitude", "48.8566",
                                          "--longitude", "2.3522", "--elevation", "35", "--days", "2"};
  std::vector<std::string> all = {"passes", "ISS", "--all", "--json"};
  all.insert(all.end(), paris.begin(), paris.end());
  ASSERT_EQ(Run(all), 0) << err_;
  // PyEphem's rises of the ISS at Paris over these two days (passes_pyephem.txt).
  std::vector<double> reference;
  std::istringstream lines(ReadFile(std::string(KESTRAVA_TESTS_DIR) +
                                    "/data/satellites/passes_pyephem.txt"));
  std::string line;
  while (std::getline(lines, line)) {
    // The prefix is 12 characters long and the number after it is a Modified Julian Date. 58139 is
    // 2018-01-21 0h, the same zero as in SecondsOfIso, so 58139.25 becomes 21600 seconds.
    if (line.rfind("25544 paris ", 0) == 0) reference.push_back((std::stod(line.substr(12)) - 58139) * 86400);
  }
  std::vector<double> rises;
  for (const std::string& time : Values(out_, "rise\":{\"time")) rises.push_back(SecondsOfIso(time));
  // Equal counts are asserted first, since the loop indexes both lists with one counter.
  ASSERT_EQ(rises.size(), reference.size()) << out_;
  for (size_t i = 0; i < rises.size(); ++i) EXPECT_NEAR(rises[i], reference[i], 5) << i;

  // Without --all only the passes with a part that can be seen, each saying
  // when: the ISS's first over Paris is in the evening of the 23rd.
  temp_.Write("satellites/magnitudes.txt", "25544 -1.8\n");
  std::vector<std::string> visible = {"passes", "25544", "--json"};
  visible.insert(visible.end(), paris.begin(), paris.end());
  // Two days from the 21st at 0h end before the evening of the 23rd; the third day brings that
  // pass in.
  visible.back() = "3";
  ASSERT_EQ(Run(visible), 0) << err_;
  const auto seen = Values(out_, "visible_from");
  ASSERT_EQ(seen.size(), 1u) << out_;
  EXPECT_EQ(seen[0].substr(0, 13), "2018-01-23T18");
  EXPECT_EQ(Values(out_, "visible_to").size(), 1u);
  // With a standard magnitude, the brightest while seen: at 11 degrees up the
  // ISS is some 1500 km off, fainter than its -1.8 at 1000 km.
  const size_t magnitude = out_.find("\"magnitude\":");
  // Without this stop, npos + 12 would wrap round to 11 and a number would be read from an
  // unrelated place.
  ASSERT_NE(magnitude, std::string::npos);
  const double value = std::stod(out_.substr(magnitude + 12));
  EXPECT_GT(value, -1.8);
  EXPECT_LT(value, 1.5);
  // Values skips nulls, so a pass with no visible part would not show in the count above and needs
  // its own check.
  EXPECT_EQ(out_.find("\"visible_from\":null"), std::string::npos) << out_;
}

TEST_F(SatellitesCommand, PassesReportsWhatCannotBeDone) {
  temp_.Write("visual.txt", Sample());
  ASSERT_EQ(Run({"satellites", "import", "visual.txt"}), 0) << err_;
  EXPECT_EQ(Run({"passes", "nothing-like-it", "--latitude", "1", "--longitude", "2"}), 1);
  EXPECT_NE(err_.find("no kept satellite is named or numbered \"nothing-like-it\""),
            std::string::npos)
      << err_;
  EXPECT_EQ(Run({"passes", "ISS", "--days", "31", "--latitude", "1", "--longitude", "2"}), 2);
  EXPECT_NE(err_.find("--days"), std::string::npos) << err_;
  // Elements two months from their epoch are used, with a warning.
  EXPECT_EQ(Run({"passes", "ISS", "--date", "2018-03-25", "--zone", "UTC", "--latitude", "48",
                 "--longitude", "2", "--days", "1"}),
            0);
  // The epoch is 20 January 21:33, and 25 March 0h comes 63.1 days after it.
  EXPECT_NE(err_.find("ISS (ZARYA)'s elements are 63 days from their epoch"), std::string::npos)
      << err_;
}

}  // namespace
}  // namespace kestrava
