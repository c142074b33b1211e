/*
 * Runs the sky drawing command through its command line and judges it by exit status, error text
 * and the file it leaves behind. A test builds an argument list, hands it to Run, then checks err_
 * or reads the picture back from dir_. Status 0 goes with a written picture, 2 with a usage error
 * and 1 with a missing settings file. PNG output is checked for its size, SVG output for the names
 * in its text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cli/cli_fixture.h"

namespace kestrava {
namespace {

namespace fs = std::filesystem;

class RenderSkyCommand : public CliFixture {
 protected:
  RenderSkyCommand() : CliFixture("render sky") {}
};

const std::vector<std::string> kJanuaryEvening = {
    "--dir",    KESTRAVA_DATA_DIR, "--date", "2026-01-15", "--time",
    "21:00:00", "--longitude",     "140",    "--latitude", "35"};

// The first list is taken by value, so the shared constant lists stay unchanged and calls can be
// nested. New arguments go at the end, which the trace of the names test relies on.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

TEST_F(RenderSkyCommand, PictureSizeFollowsTheScale) {
  ASSERT_EQ(Run(With(kJanuaryEvening, {"-o", "sky.png"})), 0) << err_;
  EXPECT_EQ(PngSize(ReadBytes(dir_ / "sky.png")), std::make_pair(455u, 367u));
  // Twice the scale must give exactly twice each side: 2 x 455 = 910 and 2 x 367 = 734.
  ASSERT_EQ(Run(With(kJanuaryEvening,
                     {"--scale", "2", "--layers", "star,grid,nebula,marks", "--bw", "--click",
                      "600,900", "--click", "700,500", "--output", "big.png"})),
            0)
      << err_;
  EXPECT_EQ(PngSize(ReadBytes(dir_ / "big.png")), std::make_pair(910u, 734u));
}

TEST_F(RenderSkyCommand, BadArgumentsGetOneLineAndStatusTwo) {
  // Each case needs at least two entries, since the failure message prints args[0] and args[1].
  // The last one has a valid time and fails for want of an output file.
  const std::vector<std::string> cases[] = {
      {"--date", "2026-02-30", "-o", "a.png"},
      {"--date", "1899-12-31", "-o", "a.png"},
      {"--time", "25:00:00", "-o", "a.png"},
      {"--latitude", "91", "-o", "a.png"},
      {"--layers", "stars", "-o", "a.png"},
      {"--names", "stars", "-o", "a.png"},
      {"--click", "600", "-o", "a.png"},
      {"--click", "1300,10", "-o", "a.png"},
      {"--scale", "0", "-o", "a.png"},
      {"--colour", "-o", "a.png"},
      {"--time", "21:00:00"},
  };
  for (const std::vector<std::string>& args : cases) {
    EXPECT_EQ(Run(args), 2) << args[0] << " " << args[1];
    EXPECT_EQ(std::count(err_.begin(), err_.end(), '\n'), 1) << err_;
    EXPECT_EQ(err_.rfind("kestrava-cli render sky: ", 0), 0u) << err_;
  }
  // All cases but the last name a.png, so one look after the loop covers them.
  EXPECT_FALSE(fs::exists(dir_ / "a.png"));
}

TEST_F(RenderSkyCommand, MissingSettingsFileEndsWithItsMessage) {
  // Beside kestrava.conf: a folder with neither is a first start's.
  temp_.Write("kestrava.conf", "");
  EXPECT_EQ(Run({"-o", "a.png"}), 1);
  EXPECT_NE(err_.find("KESTRAV.INI"), std::string::npos) << err_;
  EXPECT_FALSE(fs::exists(dir_ / "a.png"));
}

// The names to find one's way by, in the SVG's text, the view zoomed to the
// south where the names have room: a winter evening in Berlin and a January
// night in Santiago, where the Magellanic Clouds stand high; none under the
// classic colours, and only the groups --names asks for.
TEST_F(RenderSkyCommand, TheViewNamesTheStarsConstellationsAndCloudsOfThePlace) {
  const std::vector<std::string> berlin = {
      "--longitude", "13.4",       "--latitude", "52.5",     "--zone",  "Europe/Berlin",
      "--date",      "2027-01-15", "--time",     "21:00:00", "--click", "600,900"};
  const std::vector<std::string> santiago = {
      "--longitude", "-70.65",     "--latitude", "-33.45",   "--zone",  "America/Santiago",
      "--date",      "2027-01-16", "--time",     "00:30:00", "--click", "600,900"};
  const struct {
    std::vector<std::string> args;
    // The > and < make a name match only as the whole text of an SVG element, so a longer name
    // starting with Orion does not count as >Orion<.
    std::vector<std::string> named;
    std::vector<std::string> unnamed;
  } cases[] = {
      {berlin, {">Betelgeuse<", ">Sirius<", ">Orion<"}, {">Canopus<", ">Crux<"}},
      {santiago, {">Canopus<", ">Crux<", ">Large Magellanic Cloud<"}, {">Vega<"}},
      {With(berlin, {"--colours", "classic"}), {}, {">Betelgeuse<", ">Sirius<", ">Orion<"}},
      {With(santiago, {"--names", "star"}), {">Canopus<"}, {">Crux<", ">Large Magellanic Cloud<"}},
      {With(santiago, {"--names", "constellation,milky-way"}),
       {">Crux<", ">Large Magellanic Cloud<"},
       {">Canopus<"}},
      {With(santiago, {"--names", ""}), {}, {">Canopus<", ">Crux<", ">Large Magellanic Cloud<"}},
  };
  for (const auto& c : cases) {
    // Tells the cases apart by longitude and last two arguments: the fourth reads "-70.65 --names
    // star".
    SCOPED_TRACE(c.args[1] + " " + c.args[c.args.size() - 2] + " " + c.args.back());
    // Every case writes the same sky.svg, so a failed run has to end the test here; otherwise the
    // searches below would read the picture of the case before.
    ASSERT_EQ(Run(With(With({"--dir", KESTRAVA_DATA_DIR}, c.args), {"-o", "sky.svg"})), 0) << err_;
    const std::string svg = ReadBytes(dir_ / "sky.svg");
    for (const std::string& name : c.named) EXPECT_NE(svg.find(name), std::string::npos) << name;
    for (const std::string& name : c.unnamed) EXPECT_EQ(svg.find(name), std::string::npos) << name;
  }
}

}  // namespace
}  // namespace kestrava
