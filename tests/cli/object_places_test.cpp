#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_fixture.h"

namespace kestrava {
namespace {

// find and positions, each a command of its own run.
class ObjectPlaces : public CliFixture {
 protected:
  ObjectPlaces() : CliFixture("") {}

  // The number of "key": after `from` in a JSON text.
  static double NumberAfter(const std::string& json, size_t from, const std::string& key) {
    const size_t at = json.find("\"" + key + "\":", from);
    EXPECT_NE(at, std::string::npos) << key << " in " << json;
    return at == std::string::npos ? 0 : std::stod(json.substr(at + key.size() + 3));
  }
};

// The card of find and the table of positions read one record of a body:
// for the same instant and place they give it the same place seen from
// there (find's ten digits), the Moon's parallax included.
TEST_F(ObjectPlaces, FindAndPositionsPlaceABodyAlike) {
  const std::vector<std::string> where = {
      "--date",     "2026-01-15", "--time", "21:00:00",        "--longitude", "139.7",
      "--latitude", "35",         "--dir",  KESTRAVA_DATA_DIR, "--json"};
  std::vector<std::string> positions = {"positions"};
  positions.insert(positions.end(), where.begin(), where.end());
  const CliResult table = RunCli(positions);
  ASSERT_EQ(table.status, 0) << table.err;
  for (const char* name : {"Moon", "Jupiter"}) {
    SCOPED_TRACE(name);
    std::vector<std::string> find = {"find", name, "--limit", "1"};
    find.insert(find.end(), where.begin(), where.end());
    const CliResult card = RunCli(find);
    ASSERT_EQ(card.status, 0) << card.err;
    const size_t row = table.out.find(std::string("\"name\":\"") + name + "\"");
    ASSERT_NE(row, std::string::npos) << table.out;
    const struct {
      const char* card;
      const char* table;
    } keys[] = {
        {"ra", "ra_topo"}, {"dec", "dec_topo"}, {"azimuth", "azimuth"}, {"altitude", "altitude"}};
    for (const auto& k : keys) {
      EXPECT_NEAR(NumberAfter(card.out, 0, k.card), NumberAfter(table.out, row, k.table), 1e-6)
          << k.card;
    }
  }
}

}  // namespace
}  // namespace kestrava
