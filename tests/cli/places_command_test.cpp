/*
 * Checks the places command by its exit status and printed text. Searches go through one helper
 * that adds the shipped data folder, and the tests then read out_ and err_ of the latest run.
 * Tables and JSON are compared as exact text, so a changed column width, digit count or city entry
 * fails here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_fixture.h"

namespace kestrava {
namespace {

class PlacesCommand : public CliFixture {
 protected:
  PlacesCommand() : CliFixture("places") {}

  // Searches the shipped city list.
  int Search(std::vector<std::string> args) {
    // The folder goes last, after the test's own words, so a case such as a bare "--json" still
    // ends with a complete option and lacks only its search text.
    args.insert(args.end(), {"--dir", KESTRAVA_DATA_DIR});
    return Run(args);
  }
};

TEST_F(PlacesCommand, ListsTheBestMatchesAsATable) {
  ASSERT_EQ(Search({"sao paulo", "--limit", "2"}), 0) << err_;
  EXPECT_EQ(out_,
            "name                          country                   region                   "
            "latitude   longitude  zone\n"
            "São Paulo                     Brazil                    São Paulo               "
            "-23.54750   -46.63611  America/Sao_Paulo\n"
            "Sao Paulo (Frei Paulo)        Brazil                    Sergipe                 "
            "-10.54944   -37.53444  America/Maceio\n");
  EXPECT_EQ(err_, "");
}

TEST_F(PlacesCommand, FindsCitiesByTheirOwnNamesWithTheirRegions) {
  // Each is the city of that name, shown by it, in its region (not its code).
  struct Case {
    const char* typed;
    const char* row;
  } cases[] = {
      {"Köln", "Köln                          Germany                   North Rhine-Westphalia"},
      {"München", "München (Munich)              Germany                   Bavaria"},
      {"Wien", "Wien (Vienna)                 Austria                   Vienna"},
      {"Lisboa", "Lisboa (Lisbon)               Portugal                  Lisbon"},
      {"Ulaanbaatar", "Ulaanbaatar (Ulan Bator)      Mongolia                  Ulaanbaatar"},
  };
  for (const Case& c : cases) {
    ASSERT_EQ(Search({c.typed, "--limit", "1"}), 0) << err_;
    // Drops the header line. Only the start of the row is compared, so coordinates and zone may
    // change without failing this test.
    const std::string row = out_.substr(out_.find('\n') + 1);
    EXPECT_TRUE(row.starts_with(c.row)) << row;
  }
}

TEST_F(PlacesCommand, JsonHoldsEveryField) {
  // The capitals include the accented Í, so folding case for ASCII letters alone would not find
  // the city.
  ASSERT_EQ(Search({"--json", "REYKJAVÍK", "--limit", "1"}), 0) << err_;
  EXPECT_EQ(out_,
            "[{\"name\":\"Reykjavík\", \"ascii_name\":\"Reykjavik\", "
            "\"matched_name\":\"Reykjavík\", \"country\":\"Iceland\", \"country_code\":\"IS\", "
            "\"region\":\"Capital Region\", \"region_code\":\"39\", \"latitude\":64.13548, "
            "\"longitude\":-21.89541, \"elevation\":37, \"population\":118918, "
            "\"zone\":\"Atlantic/Reykjavik\"}]\n");
}

TEST_F(PlacesCommand, ReportsWhatCannotBeDone) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* err;
  } cases[] = {
      {{"qqqxqqq"}, 1, "kestrava-cli places: no city matches 'qqqxqqq'\n"},
      {{"paris", "--limit", "0"}, 2, "kestrava-cli places: --limit: 0 is outside 1..100\n"},
      {{"paris", "--limit", "2.5"}, 2, "kestrava-cli places: --limit: '2.5' is not whole\n"},
      {{"--json"}, 2, "kestrava-cli places: the text to search for is missing\n"},
  };
  // Status 1 means that a well-formed search gave nothing, status 2 that the arguments themselves
  // were refused.
  for (const Case& c : cases) {
    EXPECT_EQ(Search(c.args), c.status);
    EXPECT_EQ(err_, c.err);
  }
  // Calls Run directly, because Search would add --dir and the list would be found.
  EXPECT_EQ(Run({"paris"}), 1) << "no city list in the working directory";
  EXPECT_NE(err_.find("places.txt: cannot be read"), std::string::npos) << err_;
}

}  // namespace
}  // namespace kestrava
