#include "places/first_place.h"

#include <gtest/gtest.h>

#include <memory>

#include "catalog/temp_dir.h"

namespace kestrava {
namespace {

TEST(CityOfZone, IsTheZonesOwnCityElseItsLargestAndNoneForUtc) {
  CollectedMessages messages;
  const auto list =
      CityList::Read(std::filesystem::path(KESTRAVA_DATA_DIR) / kCityListFileName, messages);
  ASSERT_TRUE(list);
  // The IANA database's zones, each with the city it is named for or, where
  // it is named for an island or a country, the largest city on its clock.
  struct Case {
    const char* zone;
    const char* name;  // nullptr: no city
    const char* country;
  } cases[] = {
      {"Europe/Berlin", "Berlin", "DE"},
      {"America/Santiago", "Santiago", "CL"},  // not one of the many smaller Santiagos
      {"Asia/Tokyo", "Tokyo", "JP"},
      {"America/Argentina/Buenos_Aires", "Buenos Aires", "AR"},
      {"Europe/Kiev", "Kyiv", "UA"},                            // by its alternate name
      {"America/Jamaica", "Kingston", "JM"},                    // no city of that name
      {"Atlantic/Canary", "Las Palmas de Gran Canaria", "ES"},  // not Madrid, an hour ahead
      {"UTC", nullptr, nullptr},
      {"Etc/GMT+3", nullptr, nullptr},
      {"Antarctica/Troll", nullptr, nullptr},  // no town keeps its clock
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.zone);
    const std::optional<size_t> city = CityOfZone(*list, c.zone);
    if (!c.name) {
      EXPECT_EQ(city, std::nullopt);
      continue;
    }
    ASSERT_TRUE(city);
    EXPECT_EQ(list->Cities()[*city].Name, c.name);
    EXPECT_EQ(list->Cities()[*city].CountryCode, c.country);
    EXPECT_EQ(list->ZoneId(list->Cities()[*city]), c.zone);
  }
}

TEST(FirstStart, IsAFolderWithNeitherSettingsFile) {
  TempDir dir;
  EXPECT_TRUE(IsFirstStart(dir.Path()));
  dir.Write("markfile.mrk", "");
  EXPECT_TRUE(IsFirstStart(dir.Path())) << "other files are no settings";
  for (const char* name : {"KESTRAV.INI", "kestrava.conf"}) {
    TempDir with;
    with.Write(name, "");
    EXPECT_FALSE(IsFirstStart(with.Path())) << name;
    TempDir linked;
    std::filesystem::create_symlink(linked.Path() / "nowhere", linked.Path() / name);
    EXPECT_FALSE(IsFirstStart(linked.Path())) << name << " as a broken link";
  }
}

TEST(FirstStart, ObservesFromTheZonesCityWithTheShippedSettings) {
  CollectedMessages messages;
  const std::filesystem::path data(KESTRAVA_DATA_DIR);
  const FirstStartPlace berlin = PlaceOfFirstStart(data, "Europe/Berlin", messages);
  EXPECT_EQ(berlin.Label, "Berlin, State of Berlin, Germany");
  EXPECT_NEAR(berlin.Settings.Longitude, 13.41, 0.01);
  EXPECT_NEAR(berlin.Settings.Latitude, 52.52, 0.01);
  EXPECT_EQ(berlin.Conf.PlaceName, "Berlin");
  EXPECT_EQ(berlin.Conf.Zone, "Europe/Berlin");
  // The rest as data/KESTRAV.INI ships it.
  EXPECT_EQ(berlin.Settings.MarkFileName, "markfile.mrk");
  EXPECT_DOUBLE_EQ(berlin.Settings.ZoomDownFactor, 0.7);
  EXPECT_DOUBLE_EQ(berlin.Settings.CcdFrameWidth, 0.7);
  EXPECT_FLOAT_EQ(berlin.Settings.CcdFrameHeight, 0.5f);

  const FirstStartPlace utc = PlaceOfFirstStart(data, "UTC", messages);
  EXPECT_EQ(utc.Label, "");
  EXPECT_EQ(utc.Conf.PlaceName, "");
  EXPECT_DOUBLE_EQ(utc.Settings.Longitude, 140) << "the shipped place";
  EXPECT_TRUE(messages.All().empty());

  TempDir noList;
  const FirstStartPlace unlisted = PlaceOfFirstStart(noList.Path(), "Europe/Berlin", messages);
  EXPECT_EQ(unlisted.Label, "");
  EXPECT_DOUBLE_EQ(unlisted.Settings.Longitude, 140);
  ASSERT_EQ(messages.All().size(), 1u);
  EXPECT_NE(messages.All()[0].find("places.txt"), std::string::npos);
}

}  // namespace
}  // namespace kestrava
