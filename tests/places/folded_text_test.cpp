#include "places/folded_text.h"

#include <gtest/gtest.h>

namespace kestrava {
namespace {

TEST(FoldForSearch, LatinLettersLoseCaseAndAccents) {
  struct Case {
    const char* text;
    const char* folded;
  } cases[] = {
      {"São Paulo", "sao paulo"},
      {"SAO PAULO", "sao paulo"},
      {"Zürich", "zurich"},
      {"Kraków", "krakow"},
      {"Reykjavík", "reykjavik"},
      {"Saint-Étienne", "saint etienne"},
      {"Straße", "strasse"},
      {"Ærøskøbing", "aeroskobing"},
      {"Łódź", "lodz"},
      {"Þórshöfn", "thorshofn"},
      {"Hà Nội", "ha noi"},
      {"İstanbul", "istanbul"},
      {"  New   York  ", "new york"},
      {"Москва", "москва"},  // Greek and Cyrillic lose case too
      {"ЁЛКИ Орёл", "елки орел"},
      {"ЄВПАТОРІЯ", "євпаторія"},
      {"Αθήνα", "αθήνα"},
      {"東京", "東京"},  // other scripts stay as they are
      {"\xC3", "\xC3"},  // a broken sequence is kept byte for byte
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(FoldForSearch(c.text), c.folded) << c.text;
}

}  // namespace
}  // namespace kestrava
