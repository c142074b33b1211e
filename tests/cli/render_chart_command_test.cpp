#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_fixture.h"
#include "common/decimal_comma_locale.h"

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

// Qt's start puts the program under the user's locale; a decimal comma there
// must not change a single number read from the files or the command line.
TEST_F(RenderChartCommand, DrawsTheSamePictureUnderADecimalCommaLocale) {
  std::string name;
  {
    KESTRAVA_UNDER_DECIMAL_COMMA(locale);
    name = locale.Name();
  }
  const std::vector<std::string> args = {
      "--dir",    KESTRAVA_DATA_DIR, "--date", "2026-01-15", "--time", "21:00:00", "--ra",
      "05h35.3m", "--dec",           "-5.4",   "--field",    "9.6",    "--ccd",    "-o"};
  const char* before = std::getenv("LC_ALL");
  const std::string saved = before ? before : "";
  ::setenv("LC_ALL", "C", 1);
  std::vector<std::string> plain = args;
  plain.push_back("c.png");
  const int plainStatus = Run(plain);
  const std::string plainOut = out_;
  ::setenv("LC_ALL", name.c_str(), 1);
  std::vector<std::string> comma = args;
  comma.push_back("comma.png");
  const int commaStatus = Run(comma);
  if (before) {
    ::setenv("LC_ALL", saved.c_str(), 1);
  } else {
    ::unsetenv("LC_ALL");
  }
  ASSERT_EQ(plainStatus, 0);
  ASSERT_EQ(commaStatus, 0) << err_;
  EXPECT_EQ(out_.substr(out_.find(' ')), plainOut.substr(plainOut.find(' ')));
  EXPECT_NE(out_.find("-05.4deg"), std::string::npos) << out_;
  const std::string picture = ReadBytes(dir_ / "c.png");
  ASSERT_FALSE(picture.empty());
  EXPECT_TRUE(picture == ReadBytes(dir_ / "comma.png")) << "the pictures differ";
}

// The same readers as the windows' boxes: every common form names one place.
TEST_F(RenderChartCommand, ReadsTheFormsTheBoxesRead) {
  const std::vector<std::string> forms[] = {
      {"--ra", "5:35:17", "--dec", "-5 23", "--date", "15.01.2026", "--time", "21:00"},
      {"--ra", "5h35m17s", "--dec", "-5\u00b023\u2032", "--date", "01/15/2026", "--time",
       "21:00:00"},
      {"--ra", "5.588", "--dec", "-5:23:00", "--date", "2026-1-15", "--time", "21"},
  };
  for (const std::vector<std::string>& form : forms) {
    std::vector<std::string> args = {"--dir", KESTRAVA_DATA_DIR, "-o", "a.png"};
    args.insert(args.end(), form.begin(), form.end());
    ASSERT_EQ(Run(args), 0) << form[1] << " " << err_;
    EXPECT_NE(out_.find("05h35.3m -05.4deg"), std::string::npos) << out_;
    EXPECT_NE(out_.find("bodies at 2026-01-15 21:00:00"), std::string::npos) << out_;
  }
  for (const char* ra : {"5h60m", "24:00", "-1h", "5:35:17:00"}) {
    EXPECT_EQ(Run(Orion({"--ra", ra, "-o", "a.png"})), 2) << ra;
  }
  for (const char* dec : {"-5 60", "-91", "-5,4", "south"}) {
    EXPECT_EQ(Run(Orion({"--dec", dec, "-o", "a.png"})), 2) << dec;
  }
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
