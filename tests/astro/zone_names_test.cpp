// The names of the system's zone database (/usr/share/zoneinfo, Debian's
// tzdata): which settings name a zone, and what a name it does not hold is
// taken to mean.
#include "astro/zone_names.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace kestrava {
namespace {

TEST(IsZoneName, TakesTheDatabasesZonesAndLinksAsWrittenAndNothingElse) {
  // Zones, and links of tzdata's "backward" file, as tzdata.zi lists them.
  for (const char* name : {"Europe/Berlin", "Asia/Tokyo", "America/Argentina/Buenos_Aires",
                           "UTC", "GMT", "Etc/GMT+5", "Japan", "PST8PDT", "EST5EDT", "EST",
                           "CET", "US/Pacific", "Asia/Calcutta", "Asia/Kolkata"}) {
    EXPECT_TRUE(IsZoneName(name)) << name;
  }
  // Abbreviations and cities that the time-zone libraries would take for a
  // zone at UTC+0, names in another case or with blanks, the files of the
  // database's folder that are no zone names, and paths out of it.
  for (const char* name : {"PST", "JST", "IST", "Berlin", "Tokio", "utc", "europe/berlin",
                           "Europe/Berlin ", " UTC", "Europe//Berlin", "", "localtime",
                           "posixrules", "zone.tab", "tzdata.zi", "right/UTC",
                           "posix/Europe/Berlin", "../zoneinfo/UTC", "/usr/share/zoneinfo/UTC",
                           "Europe/Nowhere", "UTC+09:00"}) {
    EXPECT_FALSE(IsZoneName(name)) << '"' << name << '"';
  }
}

TEST(ClosestZoneNames, SuggestsTheNamesWhoseLastPartIsClosest) {
  const struct {
    const char* name;
    std::vector<std::string> closest;
  } cases[] = {
      {"Berlin", {"Europe/Berlin"}},
      {"berlin", {"Europe/Berlin"}},
      {"Tokio", {"Asia/Tokyo"}},
      {"Europe/Berln", {"Europe/Berlin"}},
      {"new york", {"America/New_York"}},
      {"Calcuta", {"Asia/Calcutta"}},
      // Every name of the least distance, links as much as zones.
      {"Pacific", {"Canada/Pacific", "US/Pacific"}},
      {"utc", {"Etc/UTC", "UTC"}},
      // One letter from many short names: no guess.
      {"PST", {}},
      {"JST", {}},
      {"Mars/Olympus_Mons", {}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(ClosestZoneNames(c.name), c.closest) << c.name;
  EXPECT_EQ(NoSuchZoneText("Berlin"),
            "is neither a time zone such as Europe/Berlin nor an offset such as UTC+09:00 "
            "(did you mean Europe/Berlin?)");
  EXPECT_EQ(NoSuchZoneText("Pacific").substr(NoSuchZoneText("Pacific").find('(')),
            "(did you mean Canada/Pacific or US/Pacific?)");
  EXPECT_EQ(NoSuchZoneText("PST"),
            "is neither a time zone such as Europe/Berlin nor an offset such as UTC+09:00");
}

TEST(ZoneDatabaseNames, ListsEveryNameOfTheIndexOnceAndNoneWithoutIt) {
  const std::vector<std::string> names = ZoneDatabaseNames();
  // Debian's tzdata of 2026 lists 447 zones and 151 links.
  EXPECT_GT(names.size(), 500u);
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
  EXPECT_TRUE(ZoneDatabaseNames("/nonexistent-zoneinfo").empty());
}

}  // namespace
}  // namespace kestrava
