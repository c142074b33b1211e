/*
 * Runs the crossings command and the chart's --tracks option on an imported satellite sample and
 * holds both against one pass of the ISS on 2018-01-21. The sample is imported into the run's own
 * directory before each test. The crossings test reads the JSON and the plain text, while the
 * chart test counts pixels of the track's colour in the pictures written. The last test gives
 * command lines with one fault each and expects status 2 with the reason on standard error.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_fixture.h"
#include "common/palette.h"

namespace kestrava {
namespace {

class CrossingsCommand : public CliFixture {
 protected:
  // With no command fixed here, a test can run satellites, crossings and render in turn.
  CrossingsCommand() : CliFixture("") {}

  void SetUp() override {
    std::ifstream in(std::string(KESTRAVA_TESTS_DIR) + "/data/satellites/gpredict_sample.tle");
    std::stringstream text;
    text << in.rdbuf();
    temp_.Write("sample.tle", text.str());
    // A fatal failure in SetUp keeps the test's body from running, so no test searches without its
    // satellites.
    ASSERT_EQ(Run({"satellites", "import", "sample.tle", "--dir", "."}), 0) << err_;
  }

  // A 1.24 x 0.93 degree frame at Paris through half an hour of 2018-01-21.
  int Crossings(const std::string& ra, const std::string& dec, std::vector<std::string> more = {}) {
    // The frame's sides follow from sensor and focal length: 2 atan(17.3 / 1600) = 1.239 degrees
    // and 2 atan(13 / 1600) = 0.931.
    std::vector<std::string> args = {"crossings", "--ra", ra, "--dec", dec, "--camera", "17.3x13",
                                      "--focal", "800", "--from", "2018-01-21", "22:00:00", "--to",
                                      "2018-01-21", "22:30:00", "--zone", "UTC", "--longitude",
                                      "2.3522", "--latitude", "48.8566", "--dir", "."};
    args.insert(args.end(), more.begin(), more.end());
    return Run(args);
  }
};

// PyEphem 4.1.4 puts the ISS of the sample at this astrometric place at 22:15:56 UTC.
TEST_F(CrossingsCommand, TheIssCrossesAFrameOnPyEphemsPlaceAtThatSecondAndMissesOneADegreeAndAHalfEast) {
  ASSERT_EQ(Crossings("2:24:40.74", "29:31:42.6", {"--json"}), 0) << err_;
  EXPECT_NE(out_.find("\"satellites_searched\":21"), std::string::npos) << out_;
  // The entry's time is matched up to the decimal point, so any fraction of second 55 will do; the
  // next line accepts an exit from 22:15:50 to 22:15:59.
  EXPECT_NE(out_.find("\"crossings\":[{\"number\":25544, \"name\":\"ISS (ZARYA)\", "
                      "\"entry\":{\"time\":\"2018-01-21T22:15:55."),
            std::string::npos)
      << out_;
  EXPECT_NE(out_.find("\"exit\":{\"time\":\"2018-01-21T22:15:5"), std::string::npos) << out_;
  EXPECT_NE(out_.find("\"sunlit\":false"), std::string::npos);
  // The search starts one character past the ISS's own number, so finding nothing more means it is
  // the only crossing listed.
  EXPECT_EQ(out_.find("\"number\":", out_.find("\"number\":25544") + 1), std::string::npos);

  // Seven minutes of right ascension are 1.75 degrees, and times cos(29.5°) that is 1.52 degrees
  // on the sky, well outside half the frame's width of 0.62.
  ASSERT_EQ(Crossings("2:31:40.74", "29:31:42.6"), 0) << err_;
  EXPECT_NE(out_.find(": 21 satellites searched\n  no crossing\n"), std::string::npos) << out_;
}

// The pixels of about the track's colour, and whether one is within 3 pixels of the middle.
std::pair<int, bool> TrackPixels(const std::string& file) {
  QImage image;
  // A count of -1 fails both the tests for no pixel and the test for more than 300, so a picture
  // that was not written cannot pass for one without a track.
  if (!image.load(QString::fromStdString(file))) return {-1, false};
  const Rgb green = PaletteColour(kLightGreen);
  int count = 0;
  bool middle = false;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QRgb p = image.pixel(x, y);
      // Within a smoothed line's shading of the colour.
      if (std::abs(qRed(p) - green.red) > 60 || std::abs(qGreen(p) - green.green) > 60 ||
          std::abs(qBlue(p) - green.blue) > 60)
        continue;
      ++count;
      middle = middle || std::hypot(x - image.width() / 2, y - image.height() / 2) <= 3;
    }
  }
  return {count, middle};
}

TEST_F(CrossingsCommand, TheChartDrawsTheTrackOfTheSatelliteThatCrossesItOverTheMinutesAsked) {
  const std::string data = ShippedDataBut("satellites");
  ASSERT_EQ(Run({"satellites", "import", "sample.tle", "--dir", data}), 0) << err_;
  std::vector<std::string> args = {
      "render", "chart", "--dir", data, "--ra", "2:24:40.74", "--dec", "29:31:42.6", "--field",
      "5", "--date", "2018-01-21", "--time", "22:00:00", "--zone", "UTC", "--longitude",
      "2.3522", "--latitude", "48.8566", "-o", "plain.png"};
  ASSERT_EQ(Run(args), 0) << err_;
  // Nothing else on the chart may come near the track's colour, or the counts below would not be
  // the track's alone.
  EXPECT_EQ(TrackPixels((dir_ / "plain.png").string()).first, 0);
  // The output file is the last argument, which is why it can be replaced through back(); the
  // options added next make the minutes the last one.
  args.back() = "tracks.png";
  args.insert(args.end(), {"--tracks", "30"});
  ASSERT_EQ(Run(args), 0) << err_;
  const auto [count, middle] = TrackPixels((dir_ / "tracks.png").string());
  // Across the chart's 367 rows, through its middle where the ISS stands at 22:15:56.
  EXPECT_GT(count, 300);
  EXPECT_TRUE(middle);
  // Fifteen minutes are over before it comes.
  args.back() = "15";
  // This run writes tracks.png again for 22:00 to 22:15, which ends 56 seconds before the ISS
  // reaches the middle.
  ASSERT_EQ(Run(args), 0) << err_;
  EXPECT_EQ(TrackPixels((dir_ / "tracks.png").string()).first, 0);
}

TEST_F(CrossingsCommand, AFaultOfTheCommandLineIsTold) {
  // The first three cases give no place on Earth and must still be told their own fault. In the
  // third, --to is 31 days after --from.
  const struct {
    std::vector<std::string> Args;
    const char* Message;
  } kCases[] = {
      {{"crossings", "--ra", "2", "--dec", "30", "--camera", "17x13", "--from", "2018-01-21",
        "22:00", "--to", "2018-01-21", "22:30"},
       "--camera and --focal go together"},
      {{"crossings", "--ra", "2", "--dec", "30", "--camera", "17x13", "--focal", "800", "--from",
        "2018-01-21", "22:00"},
       "--from and --to are required"},
      {{"crossings", "--ra", "2", "--dec", "30", "--camera", "17x13", "--focal", "800", "--from",
        "2018-01-21", "22:00", "--to", "2018-02-21", "22:30"},
       "--to is more than 10 days after --from"},
      {{"crossings", "--ra", "2", "--dec", "30", "--from", "2018-01-21", "22:00", "--to",
        "2018-01-21", "22:30", "--longitude", "2", "--latitude", "48"},
       "no camera frame: give --camera and --focal"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.Message);
    EXPECT_EQ(Run(c.Args), 2);
    EXPECT_NE(err_.find(c.Message), std::string::npos) << err_;
  }
}

}  // namespace
}  // namespace kestrava
