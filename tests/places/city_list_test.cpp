/*
 * Checks the reader of the city list, a text of counted sections in which cities refer to
 * countries and regions by code and to zones by position. One small valid list serves both
 * directions: it is read from a file and compared field by field, then damaged in one spot at a
 * time to see which line the parser blames. Reading goes through a temporary folder, while the
 * damaged texts go straight to the parser.
 */
#include "places/city_list.h"

#include <gtest/gtest.h>

#include "catalog/temp_dir.h"

namespace kestrava {
namespace {

// A city's ten tab-separated fields are name, ASCII name, country, region, latitude, longitude,
// elevation, population, zone and alternate names. Angles are whole hundred-thousandths of a
// degree, so -2354750 is -23.5475. The zone counts from 0, so Berlin's 1 is Europe/Berlin. Empty
// fields keep their tabs, which is why Berlin's line ends in one.
constexpr const char* kSmallList =
    "kestrava places 2\n"
    "countries 2\n"
    "BR\tBrazil\n"
    "DE\tGermany\n"
    "regions 2\n"
    "DE.16\tState of Berlin\n"
    "BR.2\tAlagoas\n"
    "zones 2\n"
    "America/Sao_Paulo\n"
    "Europe/Berlin\n"
    "cities 2\n"
    "São Paulo\tSao Paulo\tBR\t27\t-2354750\t-4663611\t769\t10021295\t0\tSampa,San Paulo\n"
    "Berlin\t\tDE\t16\t5252437\t1341053\t\t3426354\t1\t\n";

TEST(CityList, ReadsEveryFieldFromAFile) {
  TempDir dir;
  CollectedMessages messages;
  const auto list = CityList::Read(dir.Write("places.txt", kSmallList), messages);
  // The message is evaluated only when the check fails, so front() is not called on the empty list
  // of a good read.
  ASSERT_TRUE(list) << messages.All().front();
  ASSERT_EQ(list->Cities().size(), 2u);
  const City& saoPaulo = list->Cities()[0];
  EXPECT_EQ(saoPaulo.Name, "São Paulo");
  EXPECT_EQ(saoPaulo.AsciiName, "Sao Paulo");
  EXPECT_EQ(saoPaulo.Region, "27");
  EXPECT_DOUBLE_EQ(saoPaulo.Latitude, -23.5475);
  EXPECT_DOUBLE_EQ(saoPaulo.Longitude, -46.63611);
  EXPECT_EQ(saoPaulo.ElevationMetres, 769);
  EXPECT_EQ(saoPaulo.Population, 10021295);
  EXPECT_EQ(list->ZoneId(saoPaulo), "America/Sao_Paulo");
  EXPECT_EQ(list->CountryName(saoPaulo), "Brazil");
  EXPECT_EQ(saoPaulo.AlternateNames, "Sampa,San Paulo");
  EXPECT_EQ(list->RegionName(saoPaulo), "") << "BR.27 is not named; BR.2 is another region";
  const City& berlin = list->Cities()[1];
  EXPECT_EQ(berlin.AsciiName, "Berlin") << "an empty ASCII name is the name itself";
  EXPECT_EQ(berlin.ElevationMetres, std::nullopt);
  EXPECT_EQ(list->ZoneId(berlin), "Europe/Berlin");
  EXPECT_EQ(list->RegionName(berlin), "State of Berlin");
  EXPECT_EQ(berlin.AlternateNames, "");
  EXPECT_TRUE(messages.All().empty());
}

TEST(CityList, AMalformedFileGetsOneMessageNamingItsLine) {
  const std::string good = kSmallList;
  // Damages a fresh copy at the first occurrence only, so cases do not affect each other. The
  // sought text must be present: otherwise find gives npos and replace throws.
  const auto replaced = [&](std::string_view from, std::string_view to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  struct Case {
    std::string text;
    const char* message;
  } cases[] = {
      {"", "places.txt: line 0: not a city list of this program"},
      {replaced("places 2", "places 1"), "places.txt: line 1: not a city list of this program"},
      {replaced("countries 2", "countries two"),
       "places.txt: line 2: the country count is missing"},
      {replaced("regions 2\n", ""), "places.txt: line 5: the region count is missing"},
      {replaced("BR.2\tAlagoas", "BR.2 Alagoas"),
       "places.txt: line 7: a region needs a key and a name"},
      {replaced("\t-2354750", "\tsouth"), "places.txt: line 12: not a city of the list's form"},
      {replaced("-4663611", "-18660000"), "places.txt: line 12: not a city of the list's form"},
      {replaced("\t10021295\t0", "\t10021295\t2"),
       "places.txt: line 12: not a city of the list's form"},
      {replaced("\t769\t", "\t7x9\t"), "places.txt: line 12: not a city of the list's form"},
      {replaced("\t27\t", "\t"), "places.txt: line 12: not a city of the list's form"},
      {replaced("\tSampa,San Paulo", ""), "places.txt: line 12: not a city of the list's form"},
      {replaced("cities 2", "cities 3"), "places.txt: line 13: the file ends before its last city"},
      // A count the text has no room for must not size the list.
      {replaced("cities 2", "cities 4306466688538014"),
       "places.txt: line 11: more cities than the file has room for"},
      {good + "extra\n", "places.txt: line 14: more lines than the city count"},
  };
  for (const Case& c : cases) {
    CollectedMessages messages;
    EXPECT_FALSE(CityList::Parse(c.text, "places.txt", messages));
    // Exactly one message means parsing stops at the first fault. The ASSERT also guards the index
    // below.
    ASSERT_EQ(messages.All().size(), 1u);
    EXPECT_EQ(messages.All()[0], c.message);
  }
}

TEST(CityList, MissingFileIsNamed) {
  TempDir dir;
  CollectedMessages messages;
  EXPECT_FALSE(CityList::Read(dir.Path() / "places.txt", messages));
  ASSERT_EQ(messages.All().size(), 1u);
  // Searches for a part of the message, so that whatever precedes the file name does not matter.
  EXPECT_NE(messages.All()[0].find("places.txt: cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace kestrava
