#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "chart/apparent_reference.h"
#include "cli/cli_fixture.h"
#include "common/decimal_comma_locale.h"

namespace kestrava {
namespace {

namespace fs = std::filesystem;

class RenderChartCommand : public CliFixture {
 protected:
  RenderChartCommand() : CliFixture("render chart") {}
};

// Puts a test's own options after a base that has everything but the output file, which the caller
// adds. Some rows repeat an option of the base, as in Orion({"--ra", "5h60m", ...}); they test the
// bad value only as long as the later of two equal options counts.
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
  // The true chart's width for its 9.6 degrees of height: 2 atan(70/55 tan 4.8 deg).
  EXPECT_NE(out_.find("05h35m18s -05\u00b000'00\", 12.2 x 9.6deg"), std::string::npos) << out_;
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
  EXPECT_NE(out_.find("-05\u00b024'00\""), std::string::npos) << out_;
  const std::string picture = ReadBytes(dir_ / "c.png");
  ASSERT_FALSE(picture.empty());
  EXPECT_TRUE(picture == ReadBytes(dir_ / "comma.png")) << "the pictures differ";
}

// The stars a run reports drawing: the number before " stars".
int StarsDrawn(const std::string& out) {
  const size_t end = out.find(" stars");
  // Searching back from just before " stars" finds the space ahead of the number: in "x 1234
  // stars" end is 6 and start is 1, which leaves "1234".
  const size_t start = out.rfind(' ', end - 1);
  return std::stoi(out.substr(start + 1, end - start - 1));
}

// The true projection is the default; classic is asked for. The frame follows
// the sensor, the focal length and the turn; at the pole the true chart holds
// the stars of a field elsewhere, where the classic grid squeezes them.
TEST_F(RenderChartCommand, ProjectionAndFrameFlagsChangeThePicture) {
  // EXPECT rather than ASSERT, because a failing ASSERT returns without a value, which a lambda
  // returning a string cannot do.
  const auto picture = [this](const std::vector<std::string>& more, const char* name) {
    std::vector<std::string> args = Orion(more);
    args.insert(args.end(), {"--field", "5", "-o", name});
    EXPECT_EQ(Run(args), 0) << err_;
    return ReadBytes(dir_ / name);
  };
  const std::string byDefault = picture({"--ccd"}, "default.png");
  EXPECT_EQ(byDefault, picture({"--ccd", "--projection", "true"}, "true.png"));
  EXPECT_NE(byDefault, picture({"--ccd", "--projection", "classic"}, "classic.png"));
  const std::string camera =
      picture({"--ccd", "--camera", "17.3x13", "--focal", "530"}, "camera.png");
  EXPECT_NE(byDefault, camera);
  // Set against the camera picture, not the default one: the two runs differ in --rotation alone,
  // so the turn must be what changes the bytes.
  EXPECT_NE(camera, picture({"--ccd", "--camera", "17.3x13", "--focal", "530", "--rotation", "30"},
                            "turned.png"));

  const auto stars = [this](const char* ra, const char* dec, const char* projection) {
    EXPECT_EQ(
        Run({"--dir", KESTRAVA_DATA_DIR, "--date", "2026-01-15", "--time", "21:00:00", "--ra", ra,
             "--dec", dec, "--field", "9.6", "--projection", projection, "-o", "stars.png"}),
        0)
        << err_;
    return StarsDrawn(out_);
  };
  const int elsewhere = stars("05h35.3m", "-5", "true");
  // The limits are loose on purpose of comparing counts, not fixing them: with 900 stars
  // elsewhere, the true chart at the pole would need more than 300, and the classic one fewer than
  // half of the true one's.
  EXPECT_GT(stars("02h31.8m", "89.3", "true"), elsewhere / 3);
  EXPECT_LT(stars("02h31.8m", "89.3", "classic"), stars("02h31.8m", "89.3", "true") / 2);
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
    EXPECT_NE(out_.find("05h35m17s"), std::string::npos) << out_;
    EXPECT_NE(out_.find(" -05\u00b023'00\""), std::string::npos) << out_;
    EXPECT_NE(out_.find("bodies at 2026-01-15 21:00:00"), std::string::npos) << out_;
  }
  for (const char* ra : {"5h60m", "24:00", "-1h", "5:35:17:00"}) {
    EXPECT_EQ(Run(Orion({"--ra", ra, "-o", "a.png"})), 2) << ra;
  }
  for (const char* dec : {"-5 60", "-91", "-5,4", "south"}) {
    EXPECT_EQ(Run(Orion({"--dec", dec, "-o", "a.png"})), 2) << dec;
  }
}

// The middle of the lit pixels within 20 pixels of the picture's centre, in
// pixels from it; nothing when none is lit.
std::optional<std::pair<double, double>> LitNearTheCentre(const std::string& png) {
  QImage image;
  if (!image.loadFromData(reinterpret_cast<const uchar*>(png.data()), static_cast<int>(png.size())))
    return std::nullopt;
  const double cx = image.width() / 2.0, cy = image.height() / 2.0;
  double sx = 0, sy = 0, weight = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
      if (std::hypot(dx, dy) > 20 || qGray(image.pixel(x, y)) == 0) continue;
      const QRgb p = image.pixel(x, y);
      const double w = qRed(p) + qGreen(p) + qBlue(p);
      sx += w * dx;
      sy += w * dy;
      weight += w;
    }
  }
  if (weight == 0) return std::nullopt;
  return std::make_pair(sx / weight, sy / weight);
}

// Vega's catalogue place typed in 2027 lands Vega's dot on the picture's
// centre; its apparent place of date (ERFA) does so with --of-date, and
// the same numbers taken as J2000 miss by the 21' of 27 years' precession.
TEST_F(RenderChartCommand, ATypedCentreIsJ2000UnlessOfDateIsAsked) {
  // 2027-01-04 21:00 in Tokyo is 12:00 UT.
  const std::vector<std::string> when = {"--dir",  KESTRAVA_DATA_DIR, "--date",  "2027-01-04",
                                         "--time", "21:00:00",        "--field", "1.7"};
  const auto centreOffset = [&](std::vector<std::string> more) {
    more.insert(more.begin(), when.begin(), when.end());
    more.insert(more.end(), {"-o", "vega.png"});
    EXPECT_EQ(Run(more), 0) << err_;
    return LitNearTheCentre(ReadBytes(dir_ / "vega.png"));
  };
  // One pixel is 1.7 / 367 degrees, 17 arcseconds.
  const auto j2000 = centreOffset({"--ra", "18h36m56.3s", "--dec", "+38:47:01"});
  ASSERT_TRUE(j2000);
  EXPECT_LT(std::hypot(j2000->first, j2000->second), 1) << j2000->first << " " << j2000->second;

  const SkyPosition ofDate = ErfaApparentSky(61409.5).OfDate({279.234735, 38.783689});
  char ra[32], dec[32];
  std::snprintf(ra, sizeof ra, "%.8f", ofDate.Ra / 15);
  std::snprintf(dec, sizeof dec, "%.7f", ofDate.Dec);
  const auto apparent = centreOffset({"--ra", ra, "--dec", dec, "--of-date"});
  ASSERT_TRUE(apparent);
  EXPECT_LT(std::hypot(apparent->first, apparent->second), 1)
      << apparent->first << " " << apparent->second;
  // Vega 75 pixels off: at most a faint star lies near the centre.
  const auto missed = centreOffset({"--ra", ra, "--dec", dec});
  EXPECT_TRUE(!missed || std::hypot(missed->first, missed->second) > 3)
      << missed->first << " " << missed->second;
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
      Orion({"--projection", "mercator", "-o", "a.png"}),
      Orion({"--camera", "17.3x13", "-o", "a.png"}),
      Orion({"--focal", "530", "-o", "a.png"}),
      Orion({"--camera", "17.3", "--focal", "530", "-o", "a.png"}),
      Orion({"--camera", "0x13", "--focal", "530", "-o", "a.png"}),
      Orion({"--camera", "17.3x13", "--focal", "0", "-o", "a.png"}),
      Orion({"--rotation", "361", "-o", "a.png"}),
      Orion({"--of-date", "yes", "-o", "a.png"}),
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
  // Beside kestrava.conf: a folder with neither is a first start's.
  temp_.Write("kestrava.conf", "");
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

// --optics draws the frame of a set saved in the settings, as if its sensor
// and telescope were typed; a name of no set is a usage error that names the
// sets there are.
TEST_F(RenderChartCommand, OpticsTakesASavedSetByItsName) {
  const std::string data = ShippedDataBut(
      "kestrava.conf",
      "optics_set.Long = telescope_focal_mm 800, sensor_width_mm 19.1, sensor_height_mm 13\n"
      "optics_set.Wide = telescope_focal_mm 135, sensor_width_mm 36, sensor_height_mm 24\n");
  const auto picture = [&](const std::vector<std::string>& more, const char* name) {
    std::vector<std::string> args = {"--dir",   data,   "--date", "2026-01-15", "--time",
                                     "21:00",   "--ra", "05h35m", "--dec",      "-5",
                                     "--field", "5",    "--ccd",  "-o",         name};
    args.insert(args.end(), more.begin(), more.end());
    EXPECT_EQ(Run(args), 0) << err_;
    return ReadBytes(dir_ / name);
  };
  const std::string typed = picture({"--camera", "19.1x13", "--focal", "800"}, "typed.png");
  EXPECT_EQ(picture({"--optics", "Long"}, "long.png"), typed);
  EXPECT_NE(picture({"--optics", "Wide"}, "wide.png"), typed);
  EXPECT_NE(picture({}, "in-use.png"), typed);

  EXPECT_EQ(
      Run({"--dir", data, "--ra", "05h35m", "--dec", "-5", "--optics", "long", "-o", "a.png"}), 2);
  EXPECT_EQ(err_,
            "kestrava-cli render chart: --optics: 'long' is no optics set saved in "
            "kestrava.conf; it holds 'Long', 'Wide'\n");
  EXPECT_FALSE(fs::exists(dir_ / "a.png"));
}

// The text of a PDF as poppler's pdftotext reads it; nothing when it cannot.
std::optional<std::string> PdfText(const fs::path& pdf) {
  const fs::path text = fs::path(pdf).replace_extension(".txt");
  const std::string command =
      "pdftotext '" + pdf.string() + "' '" + text.string() + "' 2>/dev/null";
  if (std::system(command.c_str()) != 0) return std::nullopt;
  return ReadBytes(text);
}

// The paper's title block says what is drawn: a 19.1 x 13 mm sensor on 400 mm
// spans 2 atan(9.55 / 400) by 2 atan(6.5 / 400) = 2.74 x 1.86 degrees, not the
// settings file's 0.7 x 0.5; the instant once, on the clock of the zone with
// its name; and the place by its name.
TEST_F(RenderChartCommand, ThePaperTitleStatesTheFrameDrawnOneInstantOnTheClockAndThePlace) {
  const std::string data =
      ShippedDataBut("kestrava.conf", "place = Berlin\nzone = Europe/Berlin\n");
  ASSERT_EQ(Run({"--dir",      data,         "--ra",     "05h35m",   "--dec",       "-5.4",
                 "--field",    "9.6",        "--camera", "19.1x13",  "--focal",     "400",
                 "--rotation", "30",         "--ccd",    "--format", "pdf",         "--paper",
                 "--date",     "2026-01-15", "--time",   "22:39:00", "--longitude", "13.4",
                 "--latitude", "52.52",      "-o",       "chart.pdf"}),
            0)
      << err_;
  const std::optional<std::string> text = PdfText(dir_ / "chart.pdf");
  if (!text) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
  EXPECT_NE(text->find("Camera frame 2.74 \u00d7 1.86\u00b0, position angle 30.0\u00b0"),
            std::string::npos)
      << *text;
  EXPECT_EQ(text->find("0.7 \u00d7 0.5"), std::string::npos) << *text;
  EXPECT_NE(text->find("2026-01-15 22:39 CET (UTC+1)"), std::string::npos) << *text;
  size_t instants = 0;
  for (size_t at = text->find("22:39"); at != std::string::npos; at = text->find("22:39", at + 1)) {
    ++instants;
  }
  EXPECT_EQ(instants, 1u) << *text;
  EXPECT_NE(text->find("Berlin, 13.40\u00b0 E, 52.52\u00b0 N"), std::string::npos) << *text;
}

// The paper's magnitude legend ends at the faintest star the chart draws: the
// true chart's file to 12 at the narrowest fields, 11 at 5 degrees, and 6.5
// on the wide fields.
TEST_F(RenderChartCommand, TheLegendEndsAtTheFaintestMagnitudeDrawn) {
  const struct {
    const char* field;
    double faintest;
  } cases[] = {{"1.7", 12}, {"5", 11}, {"20", 6.5}};
  for (const auto& c : cases) {
    ASSERT_EQ(Run({"--dir", KESTRAVA_DATA_DIR, "--ra", "20h20m", "--dec", "40", "--field", c.field,
                   "--date", "2027-01-04", "--time", "21:00:00", "--paper", "-o", "chart.pdf"}),
              0)
        << err_;
    const std::optional<std::string> text = PdfText(dir_ / "chart.pdf");
    if (!text) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // The legend's labels are the block's only lines that are bare numbers.
    double faintest = -1;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
      char* end = nullptr;
      const double value = std::strtod(line.c_str(), &end);
      if (!line.empty() && *end == '\0') faintest = std::max(faintest, value);
    }
    EXPECT_EQ(faintest, c.faintest) << c.field << "\n" << *text;
  }
}

}  // namespace
}  // namespace kestrava
