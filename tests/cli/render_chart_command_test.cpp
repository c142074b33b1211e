#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_fixture.h"

namespace kestrava {
namespace {

namespace fs = std::filesystem;

class RenderChartCommand : public CliFixture {
 protected:
  RenderChartCommand() : CliFixture("render chart") {}
};

std::vector<std::string> Orion(const std::vector<std::string>& more) {
  std::vector<std::string> args = {
      "--dir", KESTRAVA_DATA_DIR, "--date", "2026-01-15", "--time", "21:00:00",
      "--ra",  "05h35.3m",        "--dec",  "-5"};
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST_F(RenderChartCommand, PictureSizeFollowsTheScale) {
  ASSERT_EQ(Run(Orion({"--field", "9.6", "--ccd", "-o", "orion.png"})), 0) << err_;
  EXPECT_EQ(PngSize(ReadBytes(dir_ / "orion.png")), std::make_pair(467u, 367u));
  EXPECT_NE(out_.find("05h35.3m -05deg, 12.2 x 9.6deg"), std::string::npos) << out_;
  ASSERT_EQ(Run(Orion({"--scale", "2", "--bw", "--layers", "nebula,marks", "--output", "big.png"})),
            0)
      << err_;
  EXPECT_EQ(PngSize(ReadBytes(dir_ / "big.png")), std::make_pair(934u, 734u));
}

TEST_F(RenderChartCommand, BadArgumentsGetOneLineAndStatusTwo) {
  const std::vector<std::string> cases[] = {
      Orion({"--field", "1.6", "-o", "a.png"}),
      Orion({"--field", "51", "-o", "a.png"}),
      Orion({"--layers", "star", "-o", "a.png"}),
      Orion({"--ra", "24h00m", "-o", "a.png"}),
      Orion({"--ra", "5h60m", "-o", "a.png"}),
      Orion({"--ra", "535", "-o", "a.png"}),
      Orion({"--dec", "-91", "-o", "a.png"}),
      Orion({"--date", "2026-02-30", "-o", "a.png"}),
      Orion({"--click", "1,1", "-o", "a.png"}),
      Orion({}),
      {"--dec", "10", "-o", "a.png"},
  };
  for (const std::vector<std::string>& args : cases) {
    EXPECT_EQ(Run(args), 2) << args[args.size() - 2] << " " << args.back();
    EXPECT_EQ(std::count(err_.begin(), err_.end(), '\n'), 1) << err_;
    EXPECT_EQ(err_.rfind("kestrava-cli render chart: ", 0), 0u) << err_;
  }
  EXPECT_FALSE(fs::exists(dir_ / "a.png"));
}

TEST_F(RenderChartCommand, MissingDataIsToldAndTheSettingsFileIsNeeded) {
  EXPECT_EQ(Run({"--ra", "5h35m", "--dec", "-5", "-o", "a.png"}), 1);
  EXPECT_NE(err_.find("KESTRAV.INI"), std::string::npos) << err_;
  EXPECT_FALSE(fs::exists(dir_ / "a.png"));

  // With the place given, a directory without star files still gives a picture.
  ASSERT_EQ(Run({"--ra", "5h35m", "--dec", "-5", "--longitude", "140", "--latitude", "35", "--date",
                 "2026-01-15", "--time", "21:00:00", "-o", "a.png"}),
            0)
      << err_;
  EXPECT_NE(err_.find("STAR2.BIN"), std::string::npos) << err_;
  EXPECT_EQ(PngSize(ReadBytes(dir_ / "a.png")), std::make_pair(467u, 367u));
}

}  // namespace
}  // namespace kestrava
