// kestrava-cli telescope capture and the solves of its pictures against the
// real simulators, whose camera draws the stars of tests/star_source.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "cli/cli_fixture.h"
#include "common/angles.h"
#include "indi_server.h"
#include "solving/fits_header.h"

namespace kestrava {
namespace {

// M 13, J2000 (SIMBAD): 16h41m41.24s +36°27'35.5".
constexpr double kM13RaHours = 16 + 41 / 60.0 + 41.24 / 3600;
constexpr double kM13Dec = 36 + 27 / 60.0 + 35.5 / 3600;

// The number after "key": in a one-line JSON object.
double JsonNumber(const std::string& json, const std::string& key) {
  // Takes the first match in the text, so where a key repeats the caller must cut the text first.
  // The -1000 for a missing key lies outside any hour or degree and fails the comparison that uses
  // it.
  const size_t at = json.find("\"" + key + "\":");
  if (at == std::string::npos) return -1000;
  // The 3 steps over the key's two quotes and the colon; stod stops by itself at the comma or
  // brace after the number.
  return std::stod(json.substr(at + key.size() + 3));
}

std::string JsonString(const std::string& json, const std::string& key) {
  const size_t at = json.find("\"" + key + "\":\"");
  if (at == std::string::npos) return "";
  const size_t start = at + key.size() + 4;
  // Reads up to the next quote and undoes no escapes, so the value must hold no quote of its own.
  return json.substr(start, json.find('"', start) - start);
}

// "16 41 41.24" or "+36 27 35.5" as a number of hours or degrees.
double Sexagesimal(const std::string& text) {
  double whole = 0, minutes = 0, seconds = 0;
  if (std::sscanf(text.c_str(), "%lf %lf %lf", &whole, &minutes, &seconds) != 3) return -1000;
  // The size is built without a sign and the sign taken from the text, because "-00 30 00" has a
  // whole part of zero: it gives 0.5 and then -0.5, where testing whole < 0 would give +0.5.
  const double size = std::fabs(whole) + minutes / 60 + seconds / 3600;
  return text.front() == '-' ? -size : size;
}

// The first right ascension is in hours and the second in degrees; a caller holding hours for both
// converts the second.
double ArcsecBetween(double raHours1, double dec1, double raDeg2, double dec2) {
  const double ra1 = DegreesToRadians(HoursToDegrees(raHours1));
  const double ra2 = DegreesToRadians(raDeg2);
  const double d1 = DegreesToRadians(dec1);
  const double d2 = DegreesToRadians(dec2);
  const double c = std::sin(d1) * std::sin(d2) + std::cos(d1) * std::cos(d2) * std::cos(ra1 - ra2);
  // Rounding can lift the cosine of two nearly equal places just over 1, where acos gives NaN and
  // every comparison with it fails.
  return RadiansToDegrees(std::acos(std::min(1.0, c))) * 3600;
}

// Each test has a server of its own, started with the fixture and checked in SetUp. RunAction
// drives the program under test; SetProperty and Property talk to the simulators directly, so a
// test can set the scene or watch it without relying on that program.
class CameraSimulator : public CliFixture {
 protected:
  CameraSimulator() : CliFixture("telescope") {}

  void SetUp() override {
    ASSERT_TRUE(server_.Ready()) << server_.Log();
    // A 400 mm lens, 2x2 binning: a 640 x 512 frame of 57' x 46', which the
    // star file's stars to 12th magnitude fill; ten seconds of starlight
    // drawn in half a second.
    SetProperty("CCD Simulator.CONNECTION.CONNECT=On");
    SetProperty("CCD Simulator.SCOPE_INFO.FOCAL_LENGTH;APERTURE=400;80");
    SetProperty("CCD Simulator.SIMULATOR_SETTINGS.SIM_TIME_FACTOR=0.05");
  }
  void TearDown() override { EXPECT_TRUE(server_.Stop()) << "a process was left behind"; }

  void SetProperty(const std::string& assignment) {
    // The single quotes keep the shell from splitting the assignment at the spaces in its names
    // and from ending the command at the semicolon between two elements.
    const std::string command = "indi_setprop -p " + std::to_string(server_.Port()) + " '" +
                                assignment + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << assignment;
  }

  std::string Property(const std::string& name) {
    const std::string command = "indi_getprop -1 -p " + std::to_string(server_.Port()) + " '" +
                                name + "' > '" + (dir_ / "property.txt").string() + "' 2>/dev/null";
    // std::system returns a status and no output, hence the file. A property that cannot be read
    // gives an empty text, which a polling caller takes as not there yet.
    if (std::system(command.c_str()) != 0) return "";
    std::string value = ReadBytes(dir_ / "property.txt");
    while (!value.empty() && value.back() == '\n') value.pop_back();
    return value;
  }

  // The options common to all actions follow the action's name, so what a test adds, such as a
  // picture's path, comes last.
  std::vector<std::string> Args(const std::string& action, std::vector<std::string> more) const {
    std::vector<std::string> args{
        action,           "--host", "127.0.0.1",   "--port", std::to_string(server_.Port()),
        "--latitude",     "52.5",   "--longitude", "-1.9",   "--dir",
        KESTRAVA_DATA_DIR};
    args.insert(args.end(), more.begin(), more.end());
    return args;
  }
  int RunAction(const std::string& action, std::vector<std::string> more = {}) {
    return Run(Args(action, std::move(more)));
  }

  // Points the mount at M 13, tracking, and takes a picture; its path. The
  // sync first makes the slew, which turns tracking on, a short one.
  std::string CaptureAtM13() {
    // to_string keeps six decimals; in hours that rounds the right ascension by at most 0.027",
    // far inside the tolerances of these tests.
    const std::vector<std::string> m13{"--ra", std::to_string(kM13RaHours), "--dec",
                                       std::to_string(kM13Dec)};
    // EXPECT and not ASSERT, as ASSERT cannot be used in a function that returns a value; the
    // tests check the returned path themselves.
    EXPECT_EQ(RunAction("sync", m13), 0) << err_;
    std::vector<std::string> slew = m13;
    // Seen from latitude 52.5 a place must lie north of 37.5 degrees to stay up all day. M 13, at
    // 36.46, dips about a degree under the horizon, so without this option the result would hang
    // on the hour of the run.
    slew.push_back("--allow-below-horizon");
    EXPECT_EQ(RunAction("goto", slew), 0) << err_;
    EXPECT_EQ(RunAction("capture", {"--exposure", "10", "--binning", "2", "--folder",
                                    (dir_ / "pictures").string(), "--json"}),
              0)
        << err_;
    return JsonString(out_, "picture");
  }

  testing::IndiServer server_{{"indi_simulator_telescope", "indi_simulator_ccd"},
                              KESTRAVA_STAR_SOURCE_DIR};
};

TEST_F(CameraSimulator, APictureAtAKnownPointingSolvesToItAndToTheCamerasAngle) {
  SetProperty("CCD Simulator.SIMULATOR_SETTINGS.SIM_ROTATION=30");
  const std::string picture = CaptureAtM13();
  ASSERT_FALSE(picture.empty()) << out_;
  EXPECT_EQ(std::filesystem::path(picture).parent_path(), dir_ / "pictures");
  std::string error;
  const auto header = ReadFitsHeader(picture, error);
  ASSERT_TRUE(header) << error;
  EXPECT_NEAR(*header->Number("RA"), HoursToDegrees(kM13RaHours), 10.0 / 3600);
  EXPECT_NEAR(*header->Number("DEC"), kM13Dec, 10.0 / 3600);
  // The tolerance is in hours here: one second of time, which is 15" of right ascension. A missing
  // keyword becomes an empty text, read as -1000, and fails the check.
  EXPECT_NEAR(Sexagesimal(header->Text("OBJCTRA").value_or("")), kM13RaHours, 1.0 / 3600);
  EXPECT_NEAR(Sexagesimal(header->Text("OBJCTDEC").value_or("")), kM13Dec, 10.0 / 3600);
  // 19 characters are a date and time to the whole second, as in 2026-12-20T11:30:00.
  EXPECT_EQ(header->Text("DATE-OBS").value_or("").size(), 19u);
  EXPECT_EQ(*header->Number("XBINNING"), 2);

  ASSERT_EQ(RunAction("solve", {picture, "--json"}), 0) << err_;
  // The solve gives "ra" in degrees and needs no conversion, unlike the "ra_j2000_hours" of the
  // other actions.
  EXPECT_LT(ArcsecBetween(kM13RaHours, kM13Dec, JsonNumber(out_, "ra"), JsonNumber(out_, "dec")),
            30)
      << out_;
  // The simulator's unturned frame has north a quarter turn from its top
  // (solve-field: up is 90 degrees east of north), and turns it by its angle.
  EXPECT_NEAR(JsonNumber(out_, "position_angle") - 90, 30, 0.5) << out_;
}

TEST_F(CameraSimulator, AStarlessPictureGivesAMessageAndLeavesTheMountStill) {
  // The source has no star brighter than the third magnitude in the frame.
  SetProperty("CCD Simulator.SIMULATOR_SETTINGS.SIM_LIMITINGMAG=3");
  const std::string picture = CaptureAtM13();
  ASSERT_FALSE(picture.empty()) << out_;
  // The mount's place comes from the capture's own output, so it is kept before the next action
  // runs.
  const double raBefore = JsonNumber(out_, "ra_j2000_hours");
  const double decBefore = JsonNumber(out_, "dec_j2000_deg");
  // Had the picture solved, this action would have synced the mount to the result; the place
  // compared below shows that nothing moved.
  EXPECT_EQ(RunAction("sync-solved", {picture}), 1);
  EXPECT_NE(err_.find("too few stars"), std::string::npos) << err_;
  ASSERT_EQ(RunAction("status", {"--json"}), 0) << err_;
  EXPECT_LT(ArcsecBetween(raBefore, decBefore, HoursToDegrees(JsonNumber(out_, "ra_j2000_hours")),
                          JsonNumber(out_, "dec_j2000_deg")),
            2)
      << out_;
}

TEST_F(CameraSimulator, CentreBringsAnOffsetCameraOntoTheTargetRoundByRound) {
  // The camera looks 20' away from where the mount points.
  SetProperty("CCD Simulator.SIMULATOR_SETTINGS.SIM_OAGOFFSET=20");
  ASSERT_EQ(
      RunAction("sync", {"--ra", std::to_string(kM13RaHours), "--dec", std::to_string(kM13Dec)}), 0)
      << err_;
  // The target's name is two arguments, as a shell would pass M 13 without quotes.
  ASSERT_EQ(RunAction("centre", {"M", "13", "--tolerance", "30", "--exposure", "10", "--binning",
                                 "2", "--folder", (dir_ / "pictures").string(),
                                 "--allow-below-horizon", "--json"}),
            0)
      << err_ << out_;
  EXPECT_NE(out_.find("\"centred\":true"), std::string::npos) << out_;
  std::vector<double> errors;
  for (size_t at = out_.find("\"error_arcsec\":"); at != std::string::npos;
       at = out_.find("\"error_arcsec\":", at + 1)) {
    // 15 is the length of "error_arcsec": with its quotes and colon.
    errors.push_back(std::stod(out_.substr(at + 15)));
  }
  // One round cannot be enough: the first picture shows the whole offset and a later one has to
  // show it gone. More than three would mean that the corrections close in too slowly.
  ASSERT_GE(errors.size(), 2u) << out_;
  ASSERT_LE(errors.size(), 3u) << out_;
  // The first error is the camera's full 20', 1200", give or take 60".
  EXPECT_NEAR(errors.front(), 20 * 60, 60) << out_;
  EXPECT_LT(errors.back(), 30) << out_;
  // The last picture's solved centre, against M 13's published place.
  const size_t last = out_.rfind("\"ra_j2000_hours\":", out_.find("\"mount\":"));
  ASSERT_NE(last, std::string::npos) << out_;
  // JsonNumber takes the first match, so the text is cut to begin at the last round. The search
  // went backwards from "mount": so that a key of the same name in that object is not taken for a
  // round's.
  const std::string round = out_.substr(last);
  EXPECT_LT(ArcsecBetween(kM13RaHours, kM13Dec, HoursToDegrees(JsonNumber(round, "ra_j2000_hours")),
                          JsonNumber(round, "dec_j2000_deg")),
            30)
      << out_;
}

TEST_F(CameraSimulator, AServerKilledDuringTheExposureGivesAMessage) {
  CliResult result;
  // The capture blocks until it ends, so it runs beside the test. It writes to a local result that
  // nobody reads before the join.
  std::thread capture([&] {
    result = RunCli(Args("capture", {"--exposure", "600", "--folder", (dir_ / "pictures").string(),
                                     "--timeout", "60"}));
  });
  // Waits until the exposure is really running, as a kill before it would test another failure.
  // The 500 tries sleep ten seconds at most, while 600 seconds at the simulator's factor of 0.05
  // take about 30, so the exposure is not over by then.
  for (int tries = 0; tries < 500 && Property("CCD Simulator.CCD_EXPOSURE._STATE") != "Busy";
       ++tries) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  server_.Kill();
  capture.join();
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("went away during the exposure"), std::string::npos) << result.err;
  // A failed capture leaves not even the folder behind.
  EXPECT_FALSE(std::filesystem::exists(dir_ / "pictures"));
}

}  // namespace
}  // namespace kestrava
