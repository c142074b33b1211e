#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/cli_fixture.h"

namespace kestrava {
namespace {

class FindCommand : public CliFixture {
 protected:
  FindCommand() : CliFixture("find") {}

  // Finds in the shipped name files.
  int Find(std::vector<std::string> args) {
    args.insert(args.end(), {"--dir", KESTRAVA_DATA_DIR});
    return Run(args);
  }
};

TEST_F(FindCommand, PrintsTheCardOfTheBestMatch) {
  ASSERT_EQ(Find({"M", "31"}), 0) << err_;
  EXPECT_TRUE(out_.starts_with("Andromeda Galaxy\n")) << out_;
  EXPECT_NE(out_.find("  designations   M 31, NGC 224\n"), std::string::npos) << out_;
  EXPECT_NE(out_.find("  type           spiral galaxy\n"), std::string::npos);
  EXPECT_NE(out_.find("  constellation  Andromeda\n"), std::string::npos);
  EXPECT_NE(out_.find("  size           189.1′ × 61.7′\n"), std::string::npos);
  EXPECT_NE(out_.find("  RA, Dec J2000  00h 42m 44.3s  +41° 16′ 08″\n"), std::string::npos);
  EXPECT_TRUE(err_.empty());
}

TEST_F(FindCommand, JsonListsTheMatchesBestFirst) {
  ASSERT_EQ(Find({"α Lyr", "--json", "--limit", "1"}), 0) << err_;
  EXPECT_EQ(out_,
            "[{\"name\":\"Vega\", \"designations\":[\"α Lyr\", \"3 Lyr\", \"HIP 91262\", "
            "\"HD 172167\"], \"type\":\"star\", \"constellation\":\"Lyra\", \"magnitude\":0.03, "
            "\"size\":null, \"ra_j2000\":279.2347, \"dec_j2000\":38.7837}]\n");
  ASSERT_EQ(Find({"m3", "--json", "--limit", "3"}), 0) << err_;
  EXPECT_TRUE(out_.starts_with("[{\"name\":\"M 3\"")) << out_;
  EXPECT_EQ(std::count(out_.begin(), out_.end(), '{'), 3);
}

TEST_F(FindCommand, AnUnknownNameExitsWithOneAndCloseNames) {
  EXPECT_EQ(Find({"Betelgeuze"}), 0);  // a misspelling is still found
  EXPECT_TRUE(out_.starts_with("Betelgeuse\n")) << out_;
  EXPECT_EQ(Find({"Xyzzy"}), 1);
  EXPECT_TRUE(out_.empty());
  EXPECT_TRUE(err_.starts_with("kestrava-cli find: \"Xyzzy\" not found; did you mean ")) << err_;
  EXPECT_EQ(Find({"Xyzzy", "--json"}), 1);
  EXPECT_EQ(out_, "[]\n");
}

TEST_F(FindCommand, ArgumentsThatCannotBeUsed) {
  struct Case {
    std::vector<std::string> args;
    int status;
    const char* error;
  } cases[] = {
      {{}, 2, "kestrava-cli find: give a name to find"},
      {{"Vega", "--limit", "0"}, 2, "limit"},
      {{"Vega", "--colour"}, 2, "--colour"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    EXPECT_EQ(Find(c.args), c.status);
    EXPECT_NE(err_.find(c.error), std::string::npos) << err_;
  }
  // Without the name files there is nothing to search.
  EXPECT_EQ(Run({"Vega"}), 1);
  EXPECT_NE(err_.find("STARNAME.TBL: cannot be read"), std::string::npos) << err_;
}

}  // namespace
}  // namespace kestrava
