#include "places/place_search.h"

#include <gtest/gtest.h>

#include <memory>

#include "places/folded_text.h"
#include "places/place_choice.h"

namespace kestrava {
namespace {

// The shipped city list, read once for the whole suite.
class ShippedCityList : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    CollectedMessages messages;
    auto read =
        CityList::Read(std::filesystem::path(KESTRAVA_DATA_DIR) / kCityListFileName, messages);
    ASSERT_TRUE(read) << messages.All().front();
    list_ = std::make_unique<CityList>(std::move(*read));
    search_ = std::make_unique<PlaceSearch>(*list_);
  }
  static void TearDownTestSuite() {
    search_.reset();
    list_.reset();
  }
  static const City& Best(std::string_view text) {
    const std::vector<PlaceMatch> found = search_->Find(text, 10);
    EXPECT_FALSE(found.empty()) << text;
    static const City none;
    return found.empty() ? none : list_->Cities()[found.front().City];
  }

  static std::unique_ptr<CityList> list_;
  static std::unique_ptr<PlaceSearch> search_;
};
std::unique_ptr<CityList> ShippedCityList::list_;
std::unique_ptr<PlaceSearch> ShippedCityList::search_;

TEST_F(ShippedCityList, HoldsTheWorldsCitiesLargestFirst) {
  EXPECT_GT(list_->Cities().size(), 130000u);
  for (size_t i = 1; i < list_->Cities().size(); ++i) {
    // Asserts instead of expecting, so a wrongly sorted list stops at the first bad pair and does
    // not report many thousands. Equal populations are allowed.
    ASSERT_GE(list_->Cities()[i - 1].Population, list_->Cities()[i].Population) << i;
  }
}

TEST_F(ShippedCityList, FindsCitiesAcrossTheWorldWithTheirPlaceAndZone) {
  // Coordinates of the city centres from the national mapping agencies'
  // gazetteers (to 0.05 degree, the size of a large city); zones from the IANA
  // time-zone database's zone.tab.
  struct Case {
    const char* typed;
    const char* name;
    const char* country;
    double latitude, longitude;
    const char* zone;
  } cases[] = {
      {"sao paulo", "São Paulo", "Brazil", -23.55, -46.63, "America/Sao_Paulo"},
      {"São Paulo", "São Paulo", "Brazil", -23.55, -46.63, "America/Sao_Paulo"},
      {"BERLIN", "Berlin", "Germany", 52.52, 13.40, "Europe/Berlin"},
      {"new york", "New York City", "United States of America", 40.71, -74.01, "America/New_York"},
      {"tokyo", "Tokyo", "Japan", 35.69, 139.69, "Asia/Tokyo"},
      {"zurich", "Zürich", "Switzerland", 47.37, 8.55, "Europe/Zurich"},
      {"krakow", "Kraków", "Poland", 50.06, 19.94, "Europe/Warsaw"},
      {"Reykjavík", "Reykjavík", "Iceland", 64.14, -21.90, "Atlantic/Reykjavik"},
      {"sydney", "Sydney", "Australia", -33.87, 151.21, "Australia/Sydney"},
      {"kathmandu", "Kathmandu", "Nepal", 27.70, 85.32, "Asia/Kathmandu"},
      {"montreal", "Montréal", "Canada", 45.51, -73.59, "America/Toronto"},
      {"cape town", "Cape Town", "South Africa", -33.93, 18.42, "Africa/Johannesburg"},
      {"ushuaia", "Ushuaia", "Argentina", -54.80, -68.30, "America/Argentina/Ushuaia"},
      {"honolulu", "Honolulu", "United States of America", 21.31, -157.86, "Pacific/Honolulu"},
      {"saint etienne", "Saint-Étienne", "France", 45.43, 4.39, "Europe/Paris"},
      {"paris, us", "Paris", "United States of America", 33.66, -95.56, "America/Chicago"},
  };
  // The typed texts vary in case, accents and hyphens, and "paris, us" adds a country that
  // outranks the larger Paris in France.
  for (const Case& c : cases) {
    const City& city = Best(c.typed);
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(city.Name, c.name);
    EXPECT_EQ(list_->CountryName(city), c.country);
    EXPECT_NEAR(city.Latitude, c.latitude, 0.05);
    EXPECT_NEAR(city.Longitude, c.longitude, 0.05);
    EXPECT_EQ(list_->ZoneId(city), c.zone);
  }
}

TEST_F(ShippedCityList, EqualNamesComeBeforeLongerOnesAndLargerCitiesFirst) {
  // York is smaller than New York City but is the name typed; Paris in France
  // is the largest of the Parises; names that start with the text come before
  // names that only hold it.
  EXPECT_EQ(Best("york").CountryCode, "GB");
  EXPECT_EQ(Best("paris").CountryCode, "FR");
  const std::vector<PlaceMatch> found = search_->Find("paris", 27);
  ASSERT_EQ(found.size(), 27u);
  EXPECT_FALSE(FoldForSearch(found.back().Name).starts_with("paris"));
  std::vector<bool> startsWithParis;
  for (const PlaceMatch& match : found) {
    startsWithParis.push_back(FoldForSearch(match.Name).starts_with("paris"));
  }
  EXPECT_TRUE(std::is_sorted(startsWithParis.rbegin(), startsWithParis.rend()))
      << "no name that merely holds \"paris\" before one that starts with it";
  EXPECT_EQ(list_->Cities()[search_->Find("springfield, il", 1).at(0).City].Region, "IL");
  EXPECT_EQ(list_->Cities()[search_->Find("springfield, illinois", 1).at(0).City].Region, "IL");
}

TEST_F(ShippedCityList, FindsCitiesByTheirNamesInOtherLanguagesAndScripts) {
  // Each typed name finds the city, shown by the name typed and its own, in
  // its region; the city's own names come before those it is known by
  // elsewhere (Cologne in Lombardy is smaller than Köln but is so named).
  struct Case {
    const char* typed;
    const char* label;
  } cases[] = {
      {"Köln", "Köln, North Rhine-Westphalia, Germany"},
      {"koeln", "Köln, North Rhine-Westphalia, Germany"},
      {"Cologne", "Cologne (Köln), North Rhine-Westphalia, Germany"},
      {"München", "München (Munich), Bavaria, Germany"},
      {"muenchen", "Muenchen (Munich), Bavaria, Germany"},
      {"Wien", "Wien (Vienna), Vienna, Austria"},
      {"lisboa", "Lisboa (Lisbon), Lisbon, Portugal"},
      {"Ulaanbaatar", "Ulaanbaatar (Ulan Bator), Ulaanbaatar, Mongolia"},
      {"Bombay", "Bombay (Mumbai), Maharashtra, India"},
      {"saigon", "Saigon (Ho Chi Minh City), Ho Chi Minh City (HCMC), Vietnam"},
      // Of spellings that fold alike, the one typed: not "Róma", "Köbenhavn".
      {"roma", "Roma (Rome), Lazio, Italy"},
      {"københavn", "København (Copenhagen), Capital Region, Denmark"},
      {"Köbenhavn", "Köbenhavn (Copenhagen), Capital Region, Denmark"},
      {"Peking", "Peking (Beijing), Beijing, People's Republic of China"},
      {"東京", "東京 (Tokyo), Tokyo, Japan"},
      {"москва", "Москва (Moscow), Moscow, Russian Federation"},
      {"Berlin", "Berlin, State of Berlin, Germany"},
      {"paris", "Paris, Île-de-France, France"},
  };
  for (const Case& c : cases) {
    const std::vector<PlaceMatch> found = search_->Find(c.typed, 3);
    ASSERT_FALSE(found.empty()) << c.typed;
    EXPECT_EQ(PlaceLabel(*list_, list_->Cities()[found[0].City], found[0].Name), c.label)
        << c.typed;
  }
}

TEST_F(ShippedCityList, FindsNothingForNoLettersOrAnUnknownName) {
  EXPECT_TRUE(search_->Find("", 10).empty());
  EXPECT_TRUE(search_->Find("  ,  ", 10).empty());
  EXPECT_TRUE(search_->Find("qqqxqqq", 10).empty());
  EXPECT_TRUE(search_->Find("berlin", 0).empty());
  // A single letter matches far more cities than asked for, so the result is cut at exactly 25.
  EXPECT_EQ(search_->Find("a", 25).size(), 25u);
}

}  // namespace
}  // namespace kestrava
