/*
 * Draws a star field of known centre, angle and scale, has the solve command solve it, and
 * compares the JSON it prints with those numbers. That test skips where solve-field or its index
 * files are not installed. The other one passes incomplete or conflicting options and expects exit
 * code 2 with a fitting message; it needs no solver, and its frame.fits is never written.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "cli/cli_fixture.h"
#include "common/angles.h"
#include "solving/child_process.h"
#include "solving/index_scales.h"
#include "solving/star_field_picture.h"

namespace kestrava {
namespace {

class SolveCommandTest : public CliFixture {
 protected:
  SolveCommandTest() : CliFixture("solve") {}

  // The number of a key of a one-level JSON object, NaN when it is not there.
  static double Member(const std::string& json, const std::string& key) {
    const size_t at = json.find("\"" + key + "\":");
    // The 3 skips the two quotes and the colon. A NaN fails the comparisons below, so a missing
    // key cannot pass.
    return at == std::string::npos ? NAN : std::strtod(json.c_str() + at + key.size() + 3, nullptr);
  }
};

TEST_F(SolveCommandTest, PrintsTheCentreAngleScaleAndFieldAsJson) {
  const char* path = std::getenv("PATH");
  if (!FindProgram("solve-field", path != nullptr ? path : "/usr/bin:/bin")) {
    GTEST_SKIP() << "solve-field is not installed (Debian package astrometry.net)";
  }
  if (InstalledIndexScales("/usr/share/astrometry").empty()) {
    GTEST_SKIP() << "no index files (Debian package astrometry-data-tycho2-10-19)";
  }
  // Cygnus, 3 x 2.4 deg, up 120 deg east of north: 5.2 um pixels at 126 mm.
  const FieldView view{{300, 35}, 120, 8.5};
  WriteStarFieldFits(dir_ / "cygnus.fits", view, ChartStarsInView(KESTRAVA_DATA_DIR, view));
  // The hints are near the truth, not equal to it: --ra is in hours, so 20.1 is 301.5 deg against
  // 300, and 34 stands against 35.
  ASSERT_EQ(Run({"cygnus.fits", "--focal", "126.2", "--pixel-um", "5.2", "--ra", "20.1", "--dec",
                 "34", "--json"}),
            0)
      << err_;
  // A step in right ascension shrinks on the sky with the cosine of the declination: 0.01 deg here
  // is 36 x 0.819 = 29.5 arcsec, just inside the limit of 30.
  const double raErrorArcsec = (Member(out_, "ra") - 300) * std::cos(DegreesToRadians(35)) * 3600;
  const double decErrorArcsec = (Member(out_, "dec") - 35) * 3600;
  EXPECT_LT(std::hypot(raErrorArcsec, decErrorArcsec), 30) << out_;
  EXPECT_NEAR(Member(out_, "position_angle"), 120, 0.5) << out_;
  EXPECT_NEAR(Member(out_, "pixel_scale_arcsec"), 8.5, 0.05) << out_;
  // At 8.5 arcsec a pixel the two sides come to about 1280 by 1024 pixels.
  EXPECT_NEAR(Member(out_, "field_width_deg"), 3.02, 0.02) << out_;
  EXPECT_NEAR(Member(out_, "field_height_deg"), 2.42, 0.02) << out_;
  EXPECT_GT(Member(out_, "solve_seconds"), 0) << out_;
  EXPECT_NE(out_.find("\"blind\":false"), std::string::npos) << out_;
}

TEST_F(SolveCommandTest, RefusesHintsGivenByHalves) {
  // Right ascension 25 is refused as hours, though it would pass as degrees.
  const struct {
    std::vector<std::string> Args;
    std::string Message;
  } cases[] = {
      {{}, "give a picture to solve"},
      {{"frame.fits", "--focal", "400"}, "give both --focal and --pixel-um"},
      {{"frame.fits", "--scale-low", "3", "--scale-high", "2"}, "the low one first"},
      {{"frame.fits", "--focal", "400", "--pixel-um", "5", "--scale-low", "2", "--scale-high", "3"},
       "the optics or the scale, not both"},
      {{"frame.fits", "--ra", "5"}, "give both --ra and --dec"},
      {{"frame.fits", "--radius", "2"}, "--radius needs --ra and --dec"},
      {{"frame.fits", "--ra", "25", "--dec", "0"}, "--ra"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Run(c.Args), 2) << c.Message;
    EXPECT_NE(err_.find(c.Message), std::string::npos) << err_;
  }
}

}  // namespace
}  // namespace kestrava
