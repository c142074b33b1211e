// kestrava-cli telescope against the real simulators, one server per test.
#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "cli/cli_fixture.h"
#include "indi_server.h"
#include "solving/child_process.h"
#include "solving/index_scales.h"
#include "solving/star_field_picture.h"

namespace kestrava {
namespace {

class TelescopeCli : public CliFixture {
 protected:
  TelescopeCli() : CliFixture("telescope") {}

  void SetUp() override { ASSERT_TRUE(server_.Ready()) << server_.Log(); }
  void TearDown() override { EXPECT_TRUE(server_.Stop()) << "a process was left behind"; }

  // The action with the server's port and a place, so no settings file is
  // read, and the shipped ephemeris for the frames of date.
  int RunAction(const std::string& action, std::vector<std::string> more = {}) {
    std::vector<std::string> args{
        action,           "--host", "127.0.0.1",   "--port", std::to_string(server_.Port()),
        "--latitude",     "52.5",   "--longitude", "-1.9",   "--dir",
        KESTRAVA_DATA_DIR};
    args.insert(args.end(), more.begin(), more.end());
    return Run(args);
  }

  testing::IndiServer server_{{"indi_simulator_telescope", "indi_simulator_ccd"}};
};

// The number after "key": in a one-line JSON object.
double JsonNumber(const std::string& json, const std::string& key) {
  const size_t at = json.find("\"" + key + "\":");
  if (at == std::string::npos) return -1000;
  return std::stod(json.substr(at + key.size() + 3));
}

TEST_F(TelescopeCli, SyncThenGoToPrintsTheMountOnArrival) {
  ASSERT_EQ(RunAction("sync", {"--ra", "10.1", "--dec", "11.5"}), 0) << err_;
  // Regulus sets for part of each day at 52.5° N.
  ASSERT_EQ(RunAction("goto", {"--ra", "10.139529", "--dec", "11.967208", "--allow-below-horizon",
                               "--json"}),
            0)
      << err_;
  // Regulus, J2000; on arrival the mount reports it back in J2000 within a
  // few arcseconds, and its place of date about 0.4 degrees away.
  EXPECT_NEAR(JsonNumber(out_, "ra_j2000_hours"), 10.139529, 5.0 / 3600 / 15) << out_;
  EXPECT_NEAR(JsonNumber(out_, "dec_j2000_deg"), 11.967208, 5.0 / 3600) << out_;
  EXPECT_GT(JsonNumber(out_, "ra_of_date_hours") - 10.139529, 0.01) << out_;
  EXPECT_NE(out_.find("\"state\":\"tracking\""), std::string::npos) << out_;
  EXPECT_NEAR(JsonNumber(out_, "frame_width_deg"), 0.4237, 5e-5) << out_;
}

// A named star is moved by its proper motion to the instant of the run, which
// the JSON gives.
TEST_F(TelescopeCli, GoToByNameSlewsToTheStarsPlaceAtTheInstant) {
  ASSERT_EQ(RunAction("sync", {"--ra", "18.5", "--dec", "38.5"}), 0) << err_;
  ASSERT_EQ(RunAction("goto", {"alpha", "Lyr", "--json"}), 0) << err_;
  const double mjd = JsonNumber(out_, "mjd");
  ASSERT_GT(mjd, 51544) << out_;
  // Vega, Hipparcos: 18h36m56.336s +38 47' 01.28" at J2000, proper motion
  // 201.02 and 287.46 mas a year, parallax 128.93 mas, 20.6 km/s approaching.
  double tai1 = 0, tai2 = 0, tt1 = 0, tt2 = 0;
  eraUtctai(2400000.5, mjd, &tai1, &tai2);
  eraTaitt(tai1, tai2, &tt1, &tt2);
  const double ra = (18 + 36 / 60.0 + 56.336 / 3600) * 15 * ERFA_DD2R;
  const double dec = (38 + 47 / 60.0 + 1.28 / 3600) * ERFA_DD2R;
  const double masToRad = ERFA_DAS2R / 1000;
  double raNow = 0, decNow = 0, pmr = 0, pmd = 0, px = 0, rv = 0;
  ASSERT_EQ(eraStarpm(ra, dec, 201.02 * masToRad / std::cos(dec), 287.46 * masToRad, 0.12893, -20.6,
                      ERFA_DJ00, 0, tt1, tt2, &raNow, &decNow, &pmr, &pmd, &px, &rv),
            0);
  // Within the simulator's few arcseconds, under the motion since J2000 (7"
  // in right ascension, 8" in declination by 2027).
  EXPECT_NEAR(JsonNumber(out_, "ra_j2000_hours"), eraAnp(raNow) * ERFA_DR2D / 15, 5.0 / 3600 / 15)
      << out_;
  EXPECT_NEAR(JsonNumber(out_, "dec_j2000_deg"), decNow * ERFA_DR2D, 5.0 / 3600) << out_;
}

// --ra and --dec are J2000 unless --of-date says they are the place of date:
// Vega's place of date, as the mount reported it, slews to its J2000 place.
TEST_F(TelescopeCli, AGoToOfDateReachesTheSamePlaceAsItsJ2000) {
  ASSERT_EQ(RunAction("sync", {"--ra", "18.615649", "--dec", "38.783689", "--json"}), 0) << err_;
  const std::string raOfDate = std::to_string(JsonNumber(out_, "ra_of_date_hours"));
  const std::string decOfDate = std::to_string(JsonNumber(out_, "dec_of_date_deg"));
  EXPECT_GT(JsonNumber(out_, "ra_of_date_hours") - 18.615649, 0.005) << out_;
  ASSERT_EQ(RunAction("sync", {"--ra", "18.5", "--dec", "38.5"}), 0) << err_;
  ASSERT_EQ(RunAction("goto", {"--ra", raOfDate, "--dec", decOfDate, "--of-date",
                               "--allow-below-horizon", "--json"}),
            0)
      << err_;
  EXPECT_NEAR(JsonNumber(out_, "ra_j2000_hours"), 18.615649, 5.0 / 3600 / 15) << out_;
  EXPECT_NEAR(JsonNumber(out_, "dec_j2000_deg"), 38.783689, 5.0 / 3600) << out_;
}

TEST_F(TelescopeCli, StatusPrintsPositionStateAndTheCamerasFrame) {
  ASSERT_EQ(RunAction("status"), 0) << err_;
  EXPECT_NE(out_.find("Mount        Telescope Simulator"), std::string::npos) << out_;
  EXPECT_NE(out_.find("RA  of date"), std::string::npos) << out_;
  EXPECT_NE(out_.find("Camera       CCD Simulator, frame 0.4237\u00b0 x 0.3390\u00b0"),
            std::string::npos)
      << out_;
}

TEST_F(TelescopeCli, ASlewThatDoesNotEndInTimeExitsWithTheTimeoutStatus) {
  ASSERT_EQ(RunAction("sync", {"--ra", "1", "--dec", "-30"}), 0) << err_;
  EXPECT_EQ(RunAction("goto", {"--ra", "13", "--dec", "60", "--timeout", "1"}), 3) << err_;
  EXPECT_NE(err_.find("has not done within 1 s"), std::string::npos) << err_;
}

// Of three places on the equator 8 hours apart one stands at least 17° below
// the horizon at 52.5° N and one as high above, whatever the hour; each goto
// starts half a degree away, so a slew is short.
TEST_F(TelescopeCli, AGoToBelowTheHorizonIsRefusedUnlessAllowed) {
  int refused = 0;
  int slewed = 0;
  for (const char* ra : {"2", "10", "18"}) {
    ASSERT_EQ(RunAction("sync", {"--ra", ra, "--dec", "-0.5"}), 0) << err_;
    const int status = RunAction("goto", {"--ra", ra, "--dec", "0"});
    if (status == 0) {
      ++slewed;
      continue;
    }
    ++refused;
    EXPECT_EQ(status, 1) << err_;
    EXPECT_NE(err_.find("kestrava-cli telescope: the target is now "), std::string::npos) << err_;
    EXPECT_NE(err_.find("\u00b0 below the horizon at latitude 52.5\u00b0, longitude -1.9\u00b0; "
                        "give --allow-below-horizon to slew there anyway"),
              std::string::npos)
        << err_;
    // The mount stayed where it was synced; asked, it goes.
    ASSERT_EQ(RunAction("status", {"--json"}), 0) << err_;
    EXPECT_NEAR(JsonNumber(out_, "dec_j2000_deg"), -0.5, 5.0 / 3600) << out_;
    ASSERT_EQ(RunAction("goto", {"--ra", ra, "--dec", "0", "--allow-below-horizon", "--json"}), 0)
        << err_;
    EXPECT_NEAR(JsonNumber(out_, "dec_j2000_deg"), 0, 5.0 / 3600) << out_;
  }
  EXPECT_GE(refused, 1);
  EXPECT_GE(slewed, 1);
}

TEST_F(TelescopeCli, AServerThatDoesNotAnswerTimesOutSayingSo) {
  server_.Pause();
  EXPECT_EQ(RunAction("status", {"--timeout", "1"}), 3) << err_;
  EXPECT_NE(err_.find("the server at 127.0.0.1:" + std::to_string(server_.Port()) +
                      " did not answer within 1 s"),
            std::string::npos)
      << err_;
  EXPECT_EQ(err_.find("has no mount"), std::string::npos) << err_;
}

TEST_F(TelescopeCli, AServerThatIsNotThereExitsWithAMessage) {
  const std::string port = std::to_string(testing::FreePort());
  EXPECT_EQ(Run({"status", "--port", port, "--latitude", "0", "--longitude", "0", "--dir",
                 KESTRAVA_DATA_DIR}),
            1);
  EXPECT_NE(err_.find("No INDI server answers at localhost:" + port), std::string::npos) << err_;
  EXPECT_TRUE(out_.empty());
}

// A picture of Cygnus taken where the camera points, 1.2 deg from where the
// mount was synced: solve tells the mount's error, sync-solved mends it, and a
// picture without stars leaves the mount as it was.
TEST_F(TelescopeCli, SyncSolvedTellsTheMountWhereItsPictureShowsTheSky) {
  const char* path = std::getenv("PATH");
  if (!FindProgram("solve-field", path != nullptr ? path : "/usr/bin:/bin")) {
    GTEST_SKIP() << "solve-field is not installed (Debian package astrometry.net)";
  }
  if (InstalledIndexScales("/usr/share/astrometry").empty()) {
    GTEST_SKIP() << "no index files (Debian package astrometry-data-tycho2-10-19)";
  }
  const FieldView view{{300, 35}, 30, 8.5};
  WriteStarFieldFits(dir_ / "cygnus.fits", view, ChartStarsInView(KESTRAVA_DATA_DIR, view));
  WriteStarFieldFits(dir_ / "clouds.fits", view, {});
  // The picture is not of the simulator's 900 mm camera: its scale is given.
  const std::vector<std::string> scale = {"--scale-low", "8", "--scale-high", "9", "--json"};
  const auto with = [&scale](std::string picture) {
    std::vector<std::string> args{std::move(picture)};
    args.insert(args.end(), scale.begin(), scale.end());
    return args;
  };
  // Sent there, the mount tracks, so it stays put however long the runs take
  // on a busy machine.
  ASSERT_EQ(RunAction("sync", {"--ra", "20.08", "--dec", "34"}), 0) << err_;
  ASSERT_EQ(RunAction("goto", {"--ra", "20.08", "--dec", "34.5", "--allow-below-horizon"}), 0)
      << err_;
  ASSERT_EQ(RunAction("solve", with("cygnus.fits")), 0) << err_;
  const double offArcsec = eraSeps(20.08 * 15 * ERFA_DD2R, 34.5 * ERFA_DD2R, 300 * ERFA_DD2R,
                                   35 * ERFA_DD2R) * ERFA_DR2AS;
  EXPECT_NEAR(JsonNumber(out_, "mount_error_arcsec"), offArcsec, 30) << out_;
  EXPECT_NEAR(JsonNumber(out_, "ra_j2000_hours"), 20.08, 5.0 / 3600 / 15) << out_;

  ASSERT_EQ(RunAction("sync-solved", with("cygnus.fits")), 0) << err_;
  const double cosDec = std::cos(35 * ERFA_DD2R);
  EXPECT_NEAR(JsonNumber(out_, "ra_j2000_hours"), 20, 30.0 / 3600 / 15 / cosDec) << out_;
  EXPECT_NEAR(JsonNumber(out_, "dec_j2000_deg"), 35, 30.0 / 3600) << out_;

  ASSERT_EQ(RunAction("sync", {"--ra", "20.08", "--dec", "34.5"}), 0) << err_;
  EXPECT_EQ(RunAction("sync-solved", with("clouds.fits")), 1);
  EXPECT_NE(err_.find("clouds.fits: too few stars"), std::string::npos) << err_;
  // Still tracking where it was synced; a sync would have moved it by 5
  // minutes of time.
  ASSERT_EQ(RunAction("status", {"--json"}), 0) << err_;
  EXPECT_NE(out_.find("\"tracking\":true"), std::string::npos) << out_;
  EXPECT_NEAR(JsonNumber(out_, "ra_j2000_hours"), 20.08, 5.0 / 3600 / 15) << out_;
  EXPECT_NEAR(JsonNumber(out_, "dec_j2000_deg"), 34.5, 5.0 / 3600) << out_;
}

}  // namespace
}  // namespace kestrava
