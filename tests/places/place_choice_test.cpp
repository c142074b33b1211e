/*
 * Checks that choosing a city fills in the place across both settings objects and leaves other
 * settings alone, and that its label reads properly with or without a region or a searched name.
 */
#include "places/place_choice.h"

#include <gtest/gtest.h>

namespace kestrava {
namespace {

// Grímsey has neither region nor elevation, for the cases where those are absent.
constexpr const char* kTwoCities =
    "kestrava places 2\n"
    "countries 1\n"
    "IS\tIceland\n"
    "regions 1\n"
    "IS.39\tCapital Region\n"
    "zones 1\n"
    "Atlantic/Reykjavik\n"
    "cities 2\n"
    "Reykjavík\tReykjavik\tIS\t39\t6413548\t-2189541\t37\t118918\t0\tRejkjavik,Рейкьявик\n"
    "Grímsey\tGrimsey\tIS\t\t6654000\t-1800000\t\t1000\t0\t\n";

TEST(PlaceChoice, FillsThePlaceOfBothSettingsFiles) {
  CollectedMessages messages;
  const auto list = CityList::Parse(kTwoCities, "places.txt", messages);
  ASSERT_TRUE(list);
  Settings settings;
  settings.MarkFileName = "markfile.mrk";
  ConfSettings conf;
  conf.Method = SkyMethod::True;
  ChoosePlace(*list, list->Cities()[0], settings, conf);
  EXPECT_DOUBLE_EQ(settings.Longitude, -21.89541);
  EXPECT_DOUBLE_EQ(settings.Latitude, 64.13548);
  EXPECT_EQ(settings.MarkFileName, "markfile.mrk");
  EXPECT_EQ(conf.PlaceName, "Reykjavík");
  EXPECT_EQ(conf.ElevationMetres, 37);
  EXPECT_EQ(conf.Zone, "Atlantic/Reykjavik");
  EXPECT_EQ(conf.Method, SkyMethod::True);
  // Reuses the conf that still holds Reykjavík's 37 m, so an unknown elevation must overwrite the
  // old value and not leave it standing.
  ChoosePlace(*list, list->Cities()[1], settings, conf);
  EXPECT_EQ(conf.ElevationMetres, 0) << "no elevation known";

  // The region by its name; the name found by, when not the city's own, before it.
  const City& reykjavik = list->Cities()[0];
  EXPECT_EQ(PlaceLabel(*list, reykjavik), "Reykjavík, Capital Region, Iceland");
  // The ASCII spelling differs only by an accent, so it is not shown as a separate name.
  EXPECT_EQ(PlaceLabel(*list, reykjavik, reykjavik.AsciiName),
            "Reykjavík, Capital Region, Iceland");
  // Skips the 10 bytes of "Rejkjavik,", leaving the Cyrillic name.
  EXPECT_EQ(PlaceLabel(*list, reykjavik, reykjavik.AlternateNames.substr(10)),
            "Рейкьявик (Reykjavík), Capital Region, Iceland");
  EXPECT_EQ(PlaceLabel(*list, list->Cities()[1]), "Grímsey, Iceland");
}

}  // namespace
}  // namespace kestrava
