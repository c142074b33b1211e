#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "astro/compute_sky.h"
#include "astro/ephemeris_file.h"
#include "chart/apparent_reference.h"
#include "chart/chart_fixture.h"
#include "chart/sky_reference.h"
#include "common/label_checks.h"
#include "common/mount_mark.h"
#include "common/named_body.h"
#include "common/palette.h"
#include "common/press_codes.h"

namespace kestrava {
namespace {

constexpr double kDeg = ERFA_DD2R;

// The chart window in its true projection, over synthetic star files.
class TrueChartTest : public ChartTest {
 protected:
  TrueChartTest() { view.Projection = ChartProjection::True; }

  // The place at a point of that chart, by the spherical triangle.
  static std::pair<double, double> ReferencePlace(double x, double y, double centreRa,
                                                  double centreDec, double field) {
    const double unitsPerRadian = 2750 / std::tan(field / 2 * kDeg);
    const double xi = (3500 - x) / unitsPerRadian;
    const double eta = (2750 - y) / unitsPerRadian;
    const SkyPosition place = Offset({centreRa, centreDec}, std::atan2(xi, eta) / kDeg,
                                     std::atan(std::hypot(xi, eta)) / kDeg);
    return {place.Ra, place.Dec};
  }
};

// A grid of stars over the polar cap, every 6 degrees of right ascension and
// every half degree of declination down to +80.
std::vector<TestStar> PolarCap() {
  std::vector<TestStar> stars;
  for (float ra = 0; ra < 360; ra += 6) {
    for (float dec = 80; dec < 90; dec += 0.5f) stars.push_back({ra, dec, 5, 3});
  }
  return stars;
}

TEST_F(TrueChartTest, AChartAtThePoleReadsAndDrawsEveryStarOfItsField) {
  const std::vector<TestStar> cap = PolarCap();
  WriteStarFiles(cap, {});
  OpenAt(0, 90, 9.6);
  std::set<std::pair<int, int>> expected;
  for (const TestStar& star : cap) {
    const auto [x, y] = ReferencePoint(star.Ra, star.Dec, 0, 90, 9.6);
    const double wx = std::floor(x + 0.5), wy = std::floor(y + 0.5);
    if (wx >= 0 && wx <= 7000 && wy >= 0 && wy <= 5500) expected.insert({int(wx), int(wy)});
  }
  std::set<std::pair<int, int>> drawn;
  for (const PlottedStar& star : view.PlottedStars) drawn.insert({star.X, star.Y});
  // Every right ascension meets at the pole: the whole cap within the corners.
  EXPECT_GT(expected.size(), 500u);
  EXPECT_EQ(drawn, expected);
  EXPECT_EQ(Dots().size(), view.PlottedStars.size());
  EXPECT_TRUE(messages.All().empty());
}

// A 50 degree chart of Orion is 50 degrees from top to bottom: taken back to
// the sky as a plane 2 tan(25 deg) high (ERFA's gnomonic inverse), its dots
// of Betelgeuse and Rigel lie their 18.6 degrees apart, and the edges' angles
// are the field and the width the label and the title give.
TEST_F(TrueChartTest, AWideChartSpansItsFieldAndKeepsTheSeparationsOfItsStars) {
  const SkyPosition betelgeuse{88.792939, 7.407064}, rigel{78.634467, -8.201638};
  WriteStarFiles({{static_cast<float>(rigel.Ra), static_cast<float>(rigel.Dec), 0.1f, 1},
                  {static_cast<float>(betelgeuse.Ra), static_cast<float>(betelgeuse.Dec), 0.5f, 4}},
                 {});
  OpenAt(83.8, 1, 50);
  ASSERT_EQ(view.PlottedStars.size(), 2u);
  const double unitsPerRadian = 2750 / std::tan(25 * kDeg);
  const auto onSky = [&](double x, double y) {
    double ra = 0, dec = 0;
    eraTpsts((3500 - x) / unitsPerRadian, (2750 - y) / unitsPerRadian, 83.8 * kDeg, 1 * kDeg, &ra,
             &dec);
    return SkyPosition{eraAnp(ra) / kDeg, dec / kDeg};
  };
  const PlottedStar& a = view.PlottedStars[0];
  const PlottedStar& b = view.PlottedStars[1];
  EXPECT_NEAR(Separation(betelgeuse, rigel), 18.6, 0.05);
  EXPECT_NEAR(Separation(onSky(a.X, a.Y), onSky(b.X, b.Y)), Separation(betelgeuse, rigel), 0.2);
  // The chart's own inverse, measured by ERFA.
  const auto apart = [&](ViewPoint p, ViewPoint q) {
    return Separation(ChartToSky(view.TrueChart, p), ChartToSky(view.TrueChart, q));
  };
  EXPECT_NEAR(apart({3500, 0}, {3500, 5500}), 50, 1e-9);
  const double width = apart({0, 2750}, {7000, 2750});
  EXPECT_NEAR(view.FieldWidthDeg(), width, 1e-9);
  EXPECT_NEAR(width, 61.38, 0.01);
  EXPECT_EQ(view.FieldSizeLabel, " 61.3 x 50deg");
}

TEST_F(TrueChartTest, DrawsInOnePieceAcrossZeroHoursAndAtTheSouthPole) {
  // Stars on both sides of 0 h near the equator, and about the south pole.
  const std::vector<TestStar> stars = {
      {359.5f, 1, 3, 3}, {0.5f, -1, 3, 3}, {90, -89.5f, 3, 3}, {270, -89.5f, 3, 3}};
  WriteStarFiles(stars, {});
  const struct {
    double ra, dec;
    size_t count;
  } cases[] = {{0, 0, 2}, {180, -90, 2}};
  for (const auto& c : cases) {
    OpenAt(c.ra, c.dec, 20);
    ASSERT_EQ(view.PlottedStars.size(), c.count) << c.ra << " " << c.dec;
    for (const PlottedStar& star : view.PlottedStars) {
      const auto [x, y] = ReferencePoint(star.Ra, star.Dec, c.ra, c.dec, 20);
      EXPECT_NEAR(star.X, x, 0.5);
      EXPECT_NEAR(star.Y, y, 0.5);
    }
  }
}

// The true chart draws whatever the snapshot's list holds at its drawn
// place: an object no source gives today as the planets are, under its name.
TEST_F(TrueChartTest, DrawsEveryObjectOfTheListAtItsDrawnPlace) {
  WriteStarFiles({}, {});
  state.Display.ShowPlanets = 1;
  sky.Bodies = {BodyAt("Jupiter", BodyKind::Planet, 120.5, 20.3),
                BodyAt("Ceres", BodyKind::DwarfPlanet, 119.2, 19.6),
                BodyAt("Vesta", BodyKind::DwarfPlanet, 150, 20)};
  OpenAt(120, 20, 9.6);
  EXPECT_EQ(surface.TextsEqual("Vesta").size(), 0u) << "off the chart";
  const std::vector<DrawOp> dots = Dots();
  ASSERT_EQ(dots.size(), 2u);
  for (size_t i = 0; i < dots.size(); ++i) {
    const SolarSystemObject& body = sky.Bodies[i];
    SCOPED_TRACE(body.Name);
    EXPECT_EQ(surface.TextsEqual(body.Name).size(), 1u);
    const auto [x, y] = ReferencePoint(body.Drawn.Ra, body.Drawn.Dec, 120, 20, 9.6);
    EXPECT_NEAR(dots[i].x1, x, 0.5);
    EXPECT_NEAR(dots[i].y1, y, 0.5);
    EXPECT_EQ(dots[i].penWidth, 5);
  }
}

// The frame of a 17.3 x 13 mm sensor on a 530 mm telescope spans
// 2 atan(size / 2f) on the sky wherever it is drawn: measured between the
// middles of its opposite sides, taken back to the sky by ERFA.
TEST_F(TrueChartTest, TheCameraFrameCoversItsSkyAtEveryDeclination) {
  WriteStarFiles({}, {});
  state.Optics.Kit.TelescopeFocalMm = 530;
  state.Optics.Kit.SensorWidthMm = 17.3;
  state.Optics.Kit.SensorHeightMm = 13;
  for (const double dec : {0.0, 41.0, 60.0, 89.9}) {
    SCOPED_TRACE(dec);
    view.ShowCameraFrame = true;
    OpenAt(10.68, dec, 5);
    view.ShowCameraFrame = true;
    Redraw(5);
    const std::vector<DrawOp> sides = surface.OpsOf(DrawOp::Kind::kLine);
    ASSERT_EQ(sides.size(), 4u);
    const double ra = view.TrueChart.Plane.Centre().Ra;
    auto middle = [&](const DrawOp& side) {
      return ReferencePlace((side.x1 + side.x2) / 2, (side.y1 + side.y2) / 2, ra, dec, 5);
    };
    auto apart = [](std::pair<double, double> a, std::pair<double, double> b) {
      return eraSeps(a.first * kDeg, a.second * kDeg, b.first * kDeg, b.second * kDeg) / kDeg;
    };
    // Top, right, bottom, left: the width between the left and right sides.
    EXPECT_NEAR(apart(middle(sides[1]), middle(sides[3])), 1.870, 0.001);
    EXPECT_NEAR(apart(middle(sides[0]), middle(sides[2])), 1.405, 0.001);
    EXPECT_TRUE(view.FieldSizeLabel.find("PA") == std::string::npos);
  }
}

TEST_F(TrueChartTest, ATurnedFrameIsDrawnTurnedAndTheReadoutNamesItsAngle) {
  WriteStarFiles({}, {});
  state.Optics.Kit.TelescopeFocalMm = 530;
  state.Optics.Kit.SensorWidthMm = 17.3;
  state.Optics.Kit.SensorHeightMm = 13;
  state.Optics.Kit.FrameRotationDeg = 90;
  view.ShowCameraFrame = true;
  OpenAt(10.68, 41, 5);
  view.ShowCameraFrame = true;
  Redraw(5);
  const std::vector<DrawOp> sides = surface.OpsOf(DrawOp::Kind::kLine);
  ASSERT_EQ(sides.size(), 4u);
  // Turned a quarter, the frame's long sides run north and south.
  double wide = 0, high = 0;
  for (const DrawOp& side : sides) {
    wide = std::max(wide, std::fabs(side.x2 - side.x1));
    high = std::max(high, std::fabs(side.y2 - side.y1));
  }
  EXPECT_NEAR(high / wide, std::tan(17.3 / 1060) / std::tan(13.0 / 1060), 0.01);
  EXPECT_NE(view.FieldSizeLabel.find("PA 90"), std::string::npos) << view.FieldSizeLabel;
  // The eyepiece's circle joins it when switched on.
  state.Optics.Kit.EyepieceFocalMm = 25;
  state.Optics.Kit.EyepieceApparentFieldDeg = 68;
  state.Optics.Kit.ShowEyepieceCircle = true;
  Redraw(5);
  EXPECT_EQ(surface.OpsOf(DrawOp::Kind::kLine).size(), 4u + 72u);
}

TEST_F(TrueChartTest, APressRecentresOnThePlaceUnderItAndTheReadoutNamesTheNearestStar) {
  const std::vector<TestStar> stars = {{12, 60.5f, 4, 3}, {14, 61, 6, 2}};
  WriteStarFiles(stars, {});
  OpenAt(10, 60, 20);
  ASSERT_EQ(view.PlottedStars.size(), 2u);
  const PlottedStar first = view.PlottedStars[0];
  view.Press(kRightButton, 0, first.X + 20, first.Y - 20, sky, surface);
  EXPECT_EQ(view.StarPositionLabel, "0h48m 60d30'");
  EXPECT_EQ(view.StarMagnitudeLabel, "4 F");

  const auto [ra, dec] = ReferencePlace(1000, 800, 10, 60, 20);
  view.Press(kLeftButton, 0, 1000, 800, sky, surface);
  // The chart keeps the pressed place unrounded; the boxes show it to a
  // tenth of a second of time and an arcsecond.
  EXPECT_NEAR(view.Given.Ra, ra, 1e-9);
  EXPECT_NEAR(view.Given.Dec, dec, 1e-9);
  EXPECT_NEAR(view.TrueChart.Plane.Centre().Ra, ra, 1e-9);
  EXPECT_EQ(view.CentreRaBox, ExactRaBoxText(ra));
  EXPECT_EQ(view.CentreDecBox, ExactDecBoxText(dec));
}

TEST_F(TrueChartTest, DeepSkyObjectsAreDrawnAtTheirSizeWithANameWhenLargeEnough) {
  WriteStarFiles({}, {});
  dir.Write("DEEPSKY.TBL",
            "NGC 224\tM 31\ts\t3.4\t190\t60\t10.6847\t41.2689\tAnd\tAndromeda Galaxy\n"
            "NGC 221\tM 32\te\t8.1\t8\t6\t10.6742\t40.8652\tAnd\t\n"
            "NGC 1\t\ts\t13\t\t\t1.8\t27.7\tPeg\t\n");
  state.Display.ShowNebulae = 1;
  OpenAt(10.68, 41.27, 5);
  // M 31 as a ring 190' across; M 32 drawn small, in fewer sides and without
  // a name; NGC 1 has no size.
  const std::vector<DrawOp> lines = surface.OpsOf(DrawOp::Kind::kLine);
  ASSERT_EQ(lines.size(), 72u + 12u);
  double left = 7000, right = 0;
  for (size_t i = 0; i < 72; ++i) {
    left = std::min(left, lines[i].x1);
    right = std::max(right, lines[i].x1);
  }
  EXPECT_NEAR((right - left) / 1100.0, 190.0 / 60, 0.02);
  std::vector<std::string> names;
  for (const DrawOp& text : surface.OpsOf(DrawOp::Kind::kText)) names.push_back(text.text);
  EXPECT_EQ(names, std::vector<std::string>{"M 31"});
  EXPECT_TRUE(messages.All().empty());
}

// Letters as large as the chart window draws them, about 15 chart units a
// pixel, where a recording's default letters are far smaller.
class WindowLetters : public RecordingSurface {
 public:
  using RecordingSurface::RecordingSurface;
  SurfaceSize TextExtent(std::string_view text) const override {
    return {15 * 7.0 * static_cast<double>(text.size()), 15 * 15.0};
  }
};

// The shipped deep-sky objects about the North America Nebula: dark clouds
// and clusters crowd the field with names, none of which may cover another.
TEST_F(TrueChartTest, NoLabelCoversAnotherAmongTheShippedDeepSkyObjects) {
  WriteStarFiles({}, {});
  std::filesystem::copy_file(std::filesystem::path(KESTRAVA_DATA_DIR) / "DEEPSKY.TBL",
                             dir.Path() / "DEEPSKY.TBL");
  state.Display.ShowNebulae = 1;
  WindowLetters letters(SurfaceSize{7000, 5500});
  view.Open({310.25, 45}, sky, letters);
  view.FieldHeight = 9.6;
  letters.Clear();
  view.RedrawChart(sky, letters);
  const std::vector<PlacedLabel> labels = LabelsDrawn(letters);
  ASSERT_GT(labels.size(), 20u);
  ExpectNoTwoOverlap(labels);
}

// The telescope's reticle stands at its projected place, its frame about it,
// and a press off the stars points the telescope at the place drawn there.
TEST_F(TrueChartTest, TheMountsReticleAndAPressTargetFollowTheProjection) {
  WriteStarFiles({}, {});
  OpenAt(10, 60, 20);
  state.Mount = MountMark{{14, 62}, false, FrameSize{1, 0.8}};
  surface.Clear();
  view.MountMoved(false, sky, surface);
  const std::vector<DrawOp> rings = surface.OpsOf(DrawOp::Kind::kCircle);
  ASSERT_EQ(rings.size(), 1u);
  const auto [x, y] = ReferencePoint(14, 62, 10, 60, 20);
  EXPECT_NEAR(rings[0].x1, x, 0.5);
  EXPECT_NEAR(rings[0].y1, y, 0.5);
  std::vector<DrawOp> sides = surface.OpsOf(DrawOp::Kind::kLine);
  std::erase_if(sides, [](const DrawOp& op) { return op.colour != kYellow; });
  EXPECT_EQ(sides.size(), 4u);

  const ChartTarget target = view.TargetAt(1000, 800);
  const auto [ra, dec] = ReferencePlace(1000, 800, 10, 60, 20);
  EXPECT_FALSE(target.OnStar);
  EXPECT_NEAR(target.Place.Ra, ra, 1e-9);
  EXPECT_NEAR(target.Place.Dec, dec, 1e-9);

  // Following the mount recentres on it, exactly.
  view.MountMoved(true, sky, surface);
  EXPECT_NEAR(view.Given.Ra, 14, 1e-9);
  EXPECT_NEAR(view.Given.Dec, 62, 1e-9);
}

// Under the true sky the boxes name J2000 places unless "of date" is chosen;
// switching it names the same centre in the other frame, ERFA's apparent
// place of Vega on 2026 December 20, and the chart stays where it is.
TEST_F(TrueChartTest, TheOfDateSwitchNamesTheSameCentreInTheOtherFrame) {
  constexpr double kMjd = 61394.75;
  WriteStarFiles({}, {});
  EphemerisFile ephemeris;
  sky = ComputeSkySnapshot(SkyMethod::True, {kMjd, 0}, {135, 35, 0},
                           ephemeris.In(KESTRAVA_DATA_DIR, messages));
  const SkyPosition vega{279.234735, 38.783689};
  const SkyPosition apparent = ErfaApparentSky(kMjd).OfDate(vega);
  view.OpenOn({vega.Ra, vega.Dec, false}, sky, surface);
  EXPECT_EQ(view.CentreRaBox, "18h36m56s");
  EXPECT_EQ(view.CentreDecBox, "+38\u00b047'01\"");
  const SkyPosition drawn = view.TrueChart.Plane.Centre();
  EXPECT_LT(Separation(drawn, apparent), 0.01 / 3600);

  view.CentreOfDate = true;
  view.ClickOfDate(sky, surface);
  EXPECT_TRUE(view.Given.OfDate);
  EXPECT_LT(Separation({view.Given.Ra, view.Given.Dec}, apparent), 0.01 / 3600);
  EXPECT_EQ(view.CentreRaBox, ExactRaBoxText(apparent.Ra));
  EXPECT_LT(Separation(view.TrueChart.Plane.Centre(), drawn), 1e-9);

  // Typed while "of date" is on, a place is drawn about as it stands.
  view.CentreRaBox = "18h36m56.336s";
  view.CentreDecBox = "+38 47 01.28";
  view.Display(sky, surface);
  EXPECT_LT(Separation(view.TrueChart.Plane.Centre(), vega), 0.01 / 3600);
  view.CentreOfDate = false;
  view.ClickOfDate(sky, surface);
  EXPECT_FALSE(view.Given.OfDate);
  EXPECT_LT(Separation({view.Given.Ra, view.Given.Dec}, ErfaApparentSky(kMjd).CatalogueOf(vega)),
            0.01 / 3600);
  EXPECT_LT(Separation(view.TrueChart.Plane.Centre(), vega), 0.01 / 3600);
  EXPECT_TRUE(messages.All().empty());
}

// Under the true sky the chart is drawn of date while the telescope takes
// catalogue places: a press on a star points it at the star's own, one off
// the stars at ERFA's catalogue place of the point drawn there.
TEST_F(TrueChartTest, UnderTheTrueSkyAPressPointsTheTelescopeAtTheCataloguePlace) {
  constexpr double kMjd = 61394.75;
  WriteStarFiles({{12, 60.5f, 4, 3}}, {});
  EphemerisFile ephemeris;
  sky = ComputeSkySnapshot(SkyMethod::True, {kMjd, 0}, {135, 35, 0},
                           ephemeris.In(KESTRAVA_DATA_DIR, messages));
  OpenAt(10, 60, 20);
  ASSERT_EQ(view.PlottedStars.size(), 1u);
  const PlottedStar star = view.PlottedStars[0];
  const ChartTarget onStar = view.TargetAt(star.X + 20, star.Y - 20);
  EXPECT_TRUE(onStar.OnStar);
  EXPECT_EQ(onStar.Place.Ra, 12);
  EXPECT_EQ(onStar.Place.Dec, 60.5);

  const ChartTarget offStars = view.TargetAt(1000, 800);
  const auto [ra, dec] = ReferencePlace(1000, 800, 10, 60, 20);
  const SkyPosition catalogue = ErfaApparentSky(kMjd).CatalogueOf({ra, dec});
  EXPECT_FALSE(offStars.OnStar);
  EXPECT_GT(Separation({ra, dec}, catalogue), 0.2) << "the step of date is a third of a degree";
  EXPECT_LT(Separation({offStars.Place.Ra, offStars.Place.Dec}, catalogue), 1e-6);
}

}  // namespace
}  // namespace kestrava
