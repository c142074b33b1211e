/*
 * Checks satellite lookup over groups built in memory, and the reading of a magnitudes file from a
 * temporary directory. The lookup cases share two groups in which weaker matches sit beside
 * stronger ones, so a search that mixed its stages would return extra satellites. The reading case
 * passes one message collector through two reads, so its count carries over.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "catalog/temp_dir.h"
#include "satellites/satellite_store.h"

namespace kestrava {
namespace {

// A set of the ISS with another name, number and epoch day put in.
TwoLineElements Set(const std::string& name, int number, double epochDay) {
  TwoLineElements set;
  set.Name = name;
  set.CatalogNumber = number;
  set.EpochYear = 2018;
  set.EpochDay = epochDay;
  return set;
}

TEST(SatelliteStore, FindTakesTheNumberThenTheWholeNameThenItsStartThenAnyPart) {
  const std::vector<SatelliteGroup> groups = {
      {"stations", {Set("ISS (ZARYA)", 25544, 20.5), Set("TIANGONG 1", 37820, 20.0)}},
      {"visual", {Set("ISS (ZARYA)", 25544, 21.5), Set("ISS DEB", 44000, 19.0),
                  Set("SL-16 R/B", 22285, 18.0), Set("25544 LOOKALIKE", 90000, 18.0)}},
  };
  // Keeps the order of the results, so the expectations below fix the order as well as the
  // members.
  const auto numbers = [&](const std::string& asked) {
    std::vector<int> found;
    for (const TwoLineElements& s : FindSatellites(groups, asked)) found.push_back(s.CatalogNumber);
    return found;
  };
  EXPECT_EQ(numbers("25544"), std::vector<int>{25544}) << "the number before a name holding it";
  EXPECT_EQ(numbers("iss (zarya)"), std::vector<int>{25544});
  // ISS (ZARYA) is in both groups but must come back once.
  EXPECT_EQ(numbers("ISS"), (std::vector<int>{25544, 44000})) << "names that start with it";
  EXPECT_EQ(numbers("r/b"), std::vector<int>{22285}) << "a part of a name";
  EXPECT_TRUE(numbers("hubble").empty());
  EXPECT_TRUE(numbers("").empty());
  // One satellite in two groups is the set of the latest epoch.
  EXPECT_DOUBLE_EQ(FindSatellites(groups, "25544").at(0).EpochDay, 21.5);
  // Epoch days count from 1 at 1 January 0h, so 20.5 is MJD 58138.5.
  EXPECT_DOUBLE_EQ(ElementAgeDays(groups[0].Sets[0], 58139.0), 0.5) << "2018-01-20 12h to 21 January 0h";
}

TEST(SatelliteStore, StandardMagnitudesAreReadWithEachBadLineReported) {
  const TempDir dir("kestrava");
  std::filesystem::create_directory(dir.Path() / "satellites");
  dir.Write("satellites/magnitudes.txt",
            "# number  standard magnitude\n25544 -1.8\n\n20580 2.2  # HST\nabc 1\n12 1 2\n");
  CollectedMessages messages;
  const auto magnitudes = ReadStandardMagnitudes(dir.Path(), messages);
  EXPECT_EQ(magnitudes, (std::map<int, double>{{20580, 2.2}, {25544, -1.8}}));
  ASSERT_EQ(messages.All().size(), 2u);
  EXPECT_NE(messages.All()[0].find("magnitudes.txt:5: not a catalogue number and a magnitude"),
            std::string::npos)
      << messages.All()[0];
  EXPECT_NE(messages.All()[1].find("magnitudes.txt:6:"), std::string::npos);
  const TempDir empty("kestrava");
  EXPECT_TRUE(ReadStandardMagnitudes(empty.Path(), messages).empty());
  EXPECT_EQ(messages.All().size(), 2u) << "no file is no fault";
}

}  // namespace
}  // namespace kestrava
