// The chart's other layers: field label, camera frame, bodies and marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>

#include "apparent_reference.h"
#include "astro/compute_sky.h"
#include "astro/ephemeris_file.h"
#include "chart/chart_styles.h"
#include "chart_fixture.h"
#include "common/named_body.h"
#include "common/palette.h"

namespace kestrava {
namespace {

// The width is the height times 7000 / 5500, and its tenths are cut, not rounded: 1.7 gives 2.16,
// shown as 2.1.
TEST_F(ChartTest, LabelsTheFieldSize) {
  struct Case {
    double field;
    const char* label;
  } cases[] = {{40, " 50.9 x 40deg"}, {1.7, " 2.1 x 1.7deg"}, {13.7, " 17.4 x 13.7deg"}};
  OpenAt(75, 10);
  for (const Case& c : cases) {
    Redraw(c.field);
    EXPECT_EQ(view.FieldSizeLabel, c.label);
  }
}

// Operations are recorded in drawing order, and a background filled later would cover what was
// drawn before it.
TEST_F(ChartTest, PaintsTheBackgroundFirstAndTheCameraFrameOnlyWhenAsked) {
  OpenAt(75, 10);
  ASSERT_FALSE(surface.Ops().empty());
  EXPECT_EQ(surface.Ops()[0].kind, DrawOp::Kind::kFillBox);
  EXPECT_EQ(surface.Ops()[0].colour, kBlack);
  EXPECT_TRUE(surface.OpsOf(DrawOp::Kind::kBox).empty());

  // Opening switches the camera frame off, so it is set afterwards and the chart redrawn without
  // reopening.
  view.ShowCameraFrame = 1;
  Redraw(40);
  const std::vector<DrawOp> boxes = surface.OpsOf(DrawOp::Kind::kBox);
  ASSERT_EQ(boxes.size(), 1u);
  // The fixture's frame is 0.7 by 0.5 degrees, and 40 degrees on 5500 units make 137.5 units per
  // degree: 96.25 by 68.75.
  EXPECT_DOUBLE_EQ(boxes[0].x2 - boxes[0].x1, 96.25);
  EXPECT_DOUBLE_EQ(boxes[0].y2 - boxes[0].y1, 68.75);
  EXPECT_DOUBLE_EQ((boxes[0].x1 + boxes[0].x2) / 2, 3500);
  EXPECT_DOUBLE_EQ((boxes[0].y1 + boxes[0].y2) / 2, 2750);
  EXPECT_EQ(boxes[0].colour, kYellow);
  EXPECT_EQ(boxes[0].penWidth, 1);
}

// On the exact frame (57.5..92.5 by -3.75..23.75, 200 units per degree) a
// body on an edge is drawn and labelled, one a unit beyond it is not.
TEST_F(ChartTest, DrawsBodiesOnTheEdgesAndNotBeyond) {
  state.Display.ShowPlanets = 1;
  struct Case {
    const char* name;
    BodyKind kind;
    double ra, dec;
    bool drawn;
  } cases[] = {
      {"Mercury", BodyKind::Planet, 92.5, 10, true},
      {"Venus", BodyKind::Planet, 57.5, 10, true},
      {"Mars", BodyKind::Planet, 75, 23.75, true},
      {"Jupiter", BodyKind::Planet, 75, -3.75, true},
      {"Saturn", BodyKind::Planet, 92.505, 10, false},
      {"Uranus", BodyKind::Planet, 57.495, 10, false},
      {"Neptune", BodyKind::Planet, 75, 23.755, false},
      {"Pluto", BodyKind::DwarfPlanet, 75, -3.755, false},
  };
  // Both stand far off this chart, so they add nothing to the dots and names counted below.
  sky.Bodies = {BodyAt("Sun", BodyKind::Sun, 200, 0), BodyAt("Moon", BodyKind::Moon, 200, 0)};
  for (const Case& c : cases) {
    sky.Bodies.push_back(BodyAt(c.name, c.kind, c.ra, c.dec));
  }
  OpenAt(75, 10, kExactField);
  for (const Case& c : cases) {
    EXPECT_EQ(surface.TextsEqual(c.name).size(), c.drawn ? 1u : 0u) << c.name;
  }
  const DrawOp mercury = surface.TextsEqual("Mercury").at(0);
  // Mercury is on the left edge, x = 0, and (23.75 - 10) * 200 = 2750 units down; its name starts
  // 5 units right of and below that point.
  EXPECT_EQ(mercury.x1, 5);
  EXPECT_EQ(mercury.y1, 2755);
  EXPECT_EQ(mercury.colour, kLightBlue);
  std::vector<DrawOp> dots = Dots();
  ASSERT_EQ(dots.size(), 4u);
  for (const DrawOp& dot : dots) {
    EXPECT_EQ(dot.colour, kLightYellow);
    EXPECT_EQ(dot.penWidth, 5);
  }

  surface.Clear();
  // A redraw goes by the view's own switch: the one in the observing state is still on here.
  view.ShowPlanets = 0;
  view.RedrawChart(sky, surface);
  EXPECT_TRUE(surface.OpsOf(DrawOp::Kind::kText).empty());
  EXPECT_TRUE(Dots().empty());
}

// A planet's moon shows, a smaller dot with its name, only where it stands
// clear of its planet (5 pixels, 0.375 degrees of this field); beside a planet
// off the chart it shows wherever it is on it.
TEST_F(ChartTest, DrawsAPlanetsMoonOnlyClearOfItsPlanet) {
  state.Display.ShowPlanets = 1;
  // Primary ties a moon to its planet by name, so it has to match the name of a body in the list.
  const auto moonOf = [](const char* name, const char* planet, double ra, double dec) {
    SolarSystemObject moon = BodyAt(name, BodyKind::PlanetMoon, ra, dec);
    moon.Primary = planet;
    return moon;
  };
  // At 200 units per degree the limit of 0.375 degrees is 75 units. Io is 0.35 degrees or 70 units
  // from Jupiter and is left out; Callisto at 0.4 degrees or 80 units is drawn. Saturn at 95 is
  // beyond the left edge at 92.5, while Iapetus at 92 is inside it.
  sky.Bodies = {BodyAt("Jupiter", BodyKind::Planet, 75, 10),
                BodyAt("Saturn", BodyKind::Planet, 95, 10),
                moonOf("Io", "Jupiter", 75, 10.35),
                moonOf("Callisto", "Jupiter", 75, 10.4),
                moonOf("Iapetus", "Saturn", 92, 10)};
  OpenAt(75, 10, kExactField);
  EXPECT_TRUE(surface.TextsEqual("Io").empty());
  EXPECT_EQ(surface.TextsEqual("Callisto").size(), 1u);
  EXPECT_EQ(surface.TextsEqual("Iapetus").size(), 1u);
  std::vector<DrawOp> dots = Dots();
  ASSERT_EQ(dots.size(), 3u);
  // Dots come in the order of the bodies: Jupiter first, then Callisto.
  EXPECT_EQ(dots[0].penWidth, 5);
  EXPECT_EQ(dots[1].penWidth, 3);
}

// East is to the left on the chart, so a waxing Moon, with the Sun to its west, is lit on the
// right. Each lit row is a line from the terminator at x1 to the limb at x2.
TEST_F(ChartTest, LightsTheMoonFromTheRightWhileWaxing) {
  state.Display.ShowPlanets = 1;
  sky.Bodies = {BodyAt("Moon", BodyKind::Moon, 75, 10)};
  struct Case {
    double age;
    bool rightHalf;
    const char* label;
  } cases[] = {{7.35, true, "Moon 7"}, {22.05, false, "Moon 22"}};
  for (const Case& c : cases) {
    sky.Bodies[0].AgeDays = c.age;
    OpenAt(75, 10);
    // Radius 70: the rows between the cusps, whose single points stay dark.
    const std::vector<DrawOp> rows = surface.OpsOf(DrawOp::Kind::kLine);
    // The rows run from -69 to 69 about the centre, 139 in all, so rows[69] is the middle one and
    // reaches the full radius of 70.
    ASSERT_EQ(rows.size(), 139u) << c.age;
    for (const DrawOp& row : rows) {
      EXPECT_EQ(row.x1, 3500) << c.age;  // the terminator is straight at a half Moon
      EXPECT_TRUE(c.rightHalf ? row.x2 >= 3500 : row.x2 <= 3500) << c.age;
      EXPECT_EQ(row.colour, kLightYellow);
    }
    EXPECT_EQ(rows[69].x2, c.rightHalf ? 3570 : 3430);
    EXPECT_EQ(surface.TextsEqual(c.label).size(), 1u) << c.age;
  }
}

// Down to ten degrees, that field included, the sizes are fixed. Below it they jump and then grow
// about as the field shrinks: from 9.6 to 1.7 degrees, a factor of 5.6, the Moon goes from 127 to
// 719.
TEST(ChartBodies, SunAndMoonGrowOnlyBelowTenDegrees) {
  struct Case {
    double field;
    int sunWidth;
    int moonRadius;
  } cases[] = {{50, 10, 70}, {10, 10, 70}, {9.6, 18, 127}, {5, 34, 244}, {1.7, 101, 719}};
  for (const Case& c : cases) {
    EXPECT_EQ(SunDotWidth(c.field), c.sunWidth) << c.field;
    EXPECT_EQ(MoonDiscRadius(c.field), c.moonRadius) << c.field;
  }
}

TEST_F(ChartTest, SunDotAndMoonDiscFollowTheField) {
  state.Display.ShowPlanets = 1;
  sky.Bodies = {BodyAt("Sun", BodyKind::Sun, 75, 10), BodyAt("Moon", BodyKind::Moon, 76, 10)};
  sky.Bodies[1].AgeDays = 14.7;  // full: every row of the disc lit
  OpenAt(75, 10, 5);
  // The Sun is a single point operation, whereas the Moon is made of lines, so neither disturbs
  // the other's count.
  ASSERT_EQ(Dots().size(), 1u);
  EXPECT_EQ(Dots()[0].penWidth, 34);
  // At full Moon the two cusp rows are lit as well, hence 2 * 244 + 1 rows where a half Moon has
  // two fewer than its diameter allows.
  EXPECT_EQ(surface.OpsOf(DrawOp::Kind::kLine).size(), 2u * 244 + 1);
}

TEST_F(ChartTest, DrawsNebulaeAndUserMarksAsOpenCircles) {
  // The first line is a heading, not a mark. The mark at 20h, 300 degrees, is off the chart and
  // gets neither circle nor name.
  dir.Write("NEBULA.MRK", "Nebulae\n05 00 00 +10 00 M99\n05 00 00 +11 00 \n20 00 00 +10 00 far\n");
  dir.Write("mine.mrk", "05 04 00 +10 00 Mine\n");
  WriteStarFiles({}, {});
  state.Display.ShowNebulae = 1;
  state.Display.ShowMarks = 1;
  // A bare name is looked for in the directory the view was given.
  state.Display.MarkFileName = "mine.mrk";
  OpenAt(75, 10);
  const std::vector<DrawOp> circles = surface.OpsOf(DrawOp::Kind::kCircle);
  ASSERT_EQ(circles.size(), 3u);
  // Nebulae are drawn before the user's marks, and the two kinds are told apart by colour.
  const int colours[] = {6, 6, 13};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(circles[i].x2, 40);
    EXPECT_FALSE(circles[i].filled);
    EXPECT_EQ(circles[i].colour, colours[i]);
    EXPECT_EQ(circles[i].penWidth, 1);
  }
  EXPECT_EQ(circles[0].x1, 3500);
  EXPECT_EQ(circles[0].y1, 2750);
  // The 16-character line has its circle but no name.
  const std::vector<DrawOp> texts = surface.OpsOf(DrawOp::Kind::kText);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "M99");
  EXPECT_EQ(texts[0].x1, 3505);
  EXPECT_EQ(texts[0].colour, kLightBlue);
  EXPECT_EQ(texts[1].text, "Mine");
  EXPECT_TRUE(messages.All().empty());
}

TEST_F(ChartTest, TheTrueSkyDrawsEachMarkAcrossZeroHoursOnceAtItsPlaceOfDate) {
  // On the sky of 2026 December 20 precession carries marks catalogued just
  // west of 0 h to its east, and one west of the chart's right edge onto it.
  constexpr double kMjd = 61394.75;
  // Precession since 2000 adds about 0.35 degrees of right ascension here. It brings "edge" from
  // 356 to about 356.35, inside the right edge at 356.14, and takes "beyond" from 8.75 to about
  // 9.1, past the left edge at 8.86. A chart drawn from catalogue places would get both wrong.
  dir.Write("NEBULA.MRK", "Nebulae\n23 44 00 +00 00 edge\n23 58 00 +01 00 a\n23 59 00 -01 00 b\n");
  dir.Write("mine.mrk", "23 59 40 +02 00 c\n00 00 30 -02 00 d\n00 35 00 +00 00 beyond\n");
  WriteStarFiles({}, {});
  state.Display.ShowNebulae = 1;
  state.Display.ShowMarks = 1;
  state.Display.MarkFileName = "mine.mrk";
  EphemerisFile ephemeris;
  sky = ComputeSkySnapshot(SkyMethod::True, {kMjd, 0}, {135, 35, 0},
                           ephemeris.In(KESTRAVA_DATA_DIR, messages));
  // The expected places below are places of date and would not fit a sky that left the catalogue
  // places as they are.
  ASSERT_TRUE(sky.Catalogue.OfDate());
  // The centre is given as a place of date too, so the edges can be reckoned from 2.5 degrees as
  // it stands.
  view.CentreOfDate = true;
  // 0h10m at 10 degrees: 356.14 .. 368.86 of right ascension, 550 units a degree.
  OpenAt(2.5, 0, 10);
  const double left = 2.5 + 10.0 / 55 * 70 / 2;
  const ErfaApparentSky erfa(kMjd);
  struct Expect {
    double ra, dec;  // catalogue place
    const char* name;
  } marks[] = {{356, 0, "edge"},
               {359.5, 1, "a"},
               {359.75, -1, "b"},
               {359.9166666666667, 2, "c"},
               {0.125, -2, "d"}};
  const std::vector<DrawOp> circles = surface.OpsOf(DrawOp::Kind::kCircle);
  // A chart across 0 h is drawn in two passes; an exact count shows that no mark is drawn in both.
  ASSERT_EQ(circles.size(), std::size(marks));
  for (const Expect& mark : marks) {
    EXPECT_EQ(surface.TextsEqual(mark.name).size(), 1u) << mark.name;
    const SkyPosition p = erfa.OfDate({mark.ra, mark.dec});
    // Places east of 0 h get a full turn added, so that right ascension runs on without a break
    // from 356 to 369 and one formula gives x on both sides.
    const double ra = p.Ra < 180 ? p.Ra + 360 : p.Ra;
    const double x = std::floor((left + 360 - ra) * 550 + 0.5);
    const double y = std::floor((5 - p.Dec) * 550 + 0.5);
    EXPECT_EQ(std::count_if(circles.begin(), circles.end(),
                            [&](const DrawOp& c) {
                              // One unit is 1/550 degree, about 6.5 seconds of arc, which leaves
                              // room for rounding to whole units.
                              return std::fabs(c.x1 - x) <= 1 && std::fabs(c.y1 - y) <= 1;
                            }),
              1)
        << mark.name;
  }
  EXPECT_TRUE(surface.TextsEqual("beyond").empty());
  EXPECT_TRUE(messages.All().empty());
}

TEST_F(ChartTest, MissingMarkFilesAreSkippedWithOneMessageEachPerOpening) {
  WriteStar2({{75, 10, 3, 2}});
  state.Display.ShowNebulae = 1;
  state.Display.ShowMarks = 1;
  state.Display.MarkFileName = (dir.Path() / "gone.mrk").string();
  // Across 0 h: two passes each look for both files.
  OpenAt(2.5, 10);
  Redraw(40);
  // The opening and the redraw look for each file four times in all, yet each is reported once.
  // Opening again starts afresh and adds two more messages.
  ASSERT_EQ(messages.All().size(), 2u);
  EXPECT_NE(messages.All()[0].find("NEBULA.MRK"), std::string::npos);
  EXPECT_NE(messages.All()[1].find("gone.mrk"), std::string::npos);
  OpenAt(75, 10);
  EXPECT_EQ(messages.All().size(), 4u);
  // The star at the new centre is still plotted: a missing mark file does not stop the other
  // layers.
  EXPECT_EQ(view.PlottedStarCount(), 1);
}

}  // namespace
}  // namespace kestrava
