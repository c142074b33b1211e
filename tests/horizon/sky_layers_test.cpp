// Layers drawn for a fixed sky: sidereal time 0 at latitude 35 N, so right
// ascension 0 and declination 35 stand at the zenith and declination -10 on
// the meridian 45 degrees up in the south.
#include "horizon/sky_layers.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "astro/compute_sky.h"
#include "astro/ephemeris_file.h"
#include "common/angles.h"
#include "common/moon_phase_figure.h"
#include "common/number_text.h"
#include "common/palette.h"
#include "common/recording_surface.h"
#include "horizon/horizon_projector.h"
#include "horizon/sky_grid.h"
#include "layers/mark_layer.h"

namespace kestrava {
namespace {

constexpr double kLatitudeRad = 35 * kClassicPi / 180;

class LayerTest : public ::testing::Test {
 protected:
  LayerTest() {
    surface.SetFillStyle(FillStyle::kSolid);
    snapshot.LatitudeRad = kLatitudeRad;
  }
  HorizonProjector Sky() const { return HorizonProjector(view, snapshot); }

  ViewState view;
  SkySnapshot snapshot;  // sidereal time 0
  RecordingSurface surface{kSkySurfaceSize};
};

TEST_F(LayerTest, StarDotsBySizeAndMagnitudeLimit) {
  // Diameter 0: not drawn. The whole-sky limit is 4, the zoomed one 5.
  struct Case {
    double magnitude, limit;
    int diameter;
  } cases[] = {
      {4.0, 4, 1},  {4.1, 4, 0},  {4.1, 5, 2},  {-1.5, 4, 6}, {-1.5, 5, 7}, {2.5, 4, 2},
      {2.49, 4, 3}, {0.49, 4, 5}, {-0.5, 4, 5}, {5.0, 5, 1},  {5.01, 5, 0}, {-0.51, 4, 6},
  };
  for (const Case& c : cases) {
    surface.Clear();
    const std::vector<StarRow> stars = {{0, 35, -5, 15}, {0, -10, c.magnitude, 12}};
    DrawStars(Sky(), stars, {}, c.limit, true, surface);
    const std::vector<DrawOp> dots = surface.OpsOf(DrawOp::Kind::kPoint);
    if (c.diameter == 0) {
      EXPECT_TRUE(dots.empty()) << c.magnitude << " limit " << c.limit;
      continue;
    }
    // Only the second row: the first record of the table is never drawn.
    ASSERT_EQ(dots.size(), 1u) << c.magnitude;
    EXPECT_EQ(dots[0].penWidth, c.diameter) << c.magnitude << " limit " << c.limit;
    EXPECT_EQ(dots[0].x1, 600);
    EXPECT_EQ(dots[0].y1, 700);
  }
}

// Under the true method a star with a motion is drawn at its place of the
// instant: a star of 100"/yr north, in 1900, where one at rest at ERFA's
// eraPmsafe place of 1900 is drawn, 2.8 degrees (several pixels) from its
// J2000 place; the classic method draws it at its J2000 place.
TEST_F(LayerTest, AMovingStarIsDrawnAtItsPlaceOfTheInstantUnderTheTrueMethod) {
  EphemerisFile file;
  CollectedMessages messages;
  const Ephemeris* ephemeris = file.In(KESTRAVA_DATA_DIR, messages);
  ASSERT_NE(ephemeris, nullptr);
  constexpr double kMjd = 15020.5;  // 1900 January 1, noon
  const SkySnapshot sky = ComputeSkySnapshot(SkyMethod::True, {kMjd, 0}, {0, 35, 0}, ephemeris);
  double ra = 0, dec = 0, pmRa = 0, pmDec = 0, parallax = 0, radial = 0;
  // Status 1: without a parallax ERFA takes the star as very far, as wanted.
  ASSERT_EQ(eraPmsafe(280 * ERFA_DD2R, 30 * ERFA_DD2R, 0, 100 * ERFA_DAS2R, 0, 0, ERFA_DJ00, 0,
                      ERFA_DJM0, kMjd + sky.DeltaTSeconds / 86400, &ra, &dec, &pmRa, &pmDec,
                      &parallax, &radial),
            1);
  const std::vector<StarRow> stars = {{0, 90, 99, 0}, {280, 30, 1, 15}};
  const std::vector<CatalogueMotion> motions = {{}, {0, 100000, 0, 0}};
  const SkySnapshot classic = ComputeSkySnapshot(SkyMethod::Classic, {kMjd, 0}, {0, 35, 0});
  for (const SkySnapshot& snapshot : {sky, classic}) {
    const HorizonProjector projector(view, snapshot);
    surface.Clear();
    DrawStars(projector, stars, motions, 4, true, surface);
    const std::vector<DrawOp> dots = surface.OpsOf(DrawOp::Kind::kPoint);
    ASSERT_EQ(dots.size(), 1u);
    const bool moves = snapshot.Method == SkyMethod::True;
    const Projected expected = projector.Forward(
        moves ? J2000Place{ra * ERFA_DR2D, dec * ERFA_DR2D} : J2000Place{280, 30});
    const Projected still = projector.Forward(J2000Place{280, 30});
    EXPECT_EQ(dots[0].x1, std::lround(expected.Point.X));
    EXPECT_EQ(dots[0].y1, std::lround(expected.Point.Y));
    if (moves) {
      EXPECT_GT(std::hypot(expected.Point.X - still.Point.X, expected.Point.Y - still.Point.Y), 3);
    }
  }
}

TEST_F(LayerTest, StarColoursInColourAndBlackAndWhite) {
  struct Case {
    double catalogueColour;
    bool colourMode;
    int drawn;
  } cases[] = {
      {12, true, 12}, {0, true, 0},   {15, true, 15}, {42, true, 7},
      {-3, true, 7},  {12, false, 7}, {9, false, 7},
  };
  for (const Case& c : cases) {
    surface.Clear();
    const std::vector<StarRow> stars = {{}, {0, 35, 1, c.catalogueColour}};
    DrawStars(Sky(), stars, {}, 4, c.colourMode, surface);
    const std::vector<DrawOp> dots = surface.OpsOf(DrawOp::Kind::kPoint);
    ASSERT_EQ(dots.size(), 1u);
    EXPECT_EQ(dots[0].colour, c.drawn) << c.catalogueColour << " colour mode " << c.colourMode;
  }
}

TEST_F(LayerTest, StarsBelowTheHorizonOrFaintAreSkipped) {
  const std::vector<StarRow> stars = {
      {}, {0, -70, 1, 15}, {180, -20, 1, 15}, {0, -10, 4.5, 15}, {0, -10, 1, 15}};
  DrawStars(Sky(), stars, {}, 4, true, surface);
  EXPECT_EQ(surface.OpsOf(DrawOp::Kind::kPoint).size(), 1u);
}

TEST_F(LayerTest, ConstellationSegmentNeedsBothEndsUp) {
  const std::vector<ConstellationSegment> lines = {
      {0, 35, 0, -10},     // zenith to the south, both up
      {0, 35, 0, -70},     // one end below the horizon
      {0, -70, 0, 35},     // the same, the other way round
      {180, -30, 0, -70},  // both below
  };
  DrawConstellationLines(Sky(), lines, surface);
  const std::vector<DrawOp> drawn = surface.OpsOf(DrawOp::Kind::kLine);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].colour, kMagenta);
  EXPECT_EQ(drawn[0].penWidth, 1);
  EXPECT_EQ(drawn[0].x1, 600);
  EXPECT_EQ(drawn[0].y1, 500);
  EXPECT_EQ(drawn[0].x2, 600);
  EXPECT_EQ(drawn[0].y2, 700);
}

TEST_F(LayerTest, MarkFileLinesInOrder) {
  std::istringstream file(
      "Heading line\n"
      "\n"
      "00 00 00 +35 00 Zenith\n"
      "12 00 00 -40 00 Below\n"
      "00 00 00 -10 00 \n"
      "00 00 00 -10 0\n");
  DrawMarks(Sky(), file, SkyMarkStyle(13), surface);
  const std::vector<DrawOp> circles = surface.OpsOf(DrawOp::Kind::kCircle);
  const std::vector<DrawOp> names = surface.OpsOf(DrawOp::Kind::kText);
  ASSERT_EQ(circles.size(), 3u);
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(circles[0].x1, 600);
  EXPECT_EQ(circles[0].y1, 500);
  EXPECT_EQ(circles[0].x2, 5);
  EXPECT_EQ(circles[0].colour, kLightMagenta);
  EXPECT_TRUE(circles[0].filled);
  EXPECT_EQ(names[0].text, "Zenith");
  EXPECT_EQ(names[0].x1, 605);
  EXPECT_EQ(names[0].y1, 505);
  EXPECT_EQ(names[0].colour, kLightBlue);
  // A line of 16 characters has no name; one of 14 a one-digit minutes field.
  EXPECT_EQ(names[1].text, "");
  EXPECT_EQ(circles[1].y1, 700);
  EXPECT_EQ(circles[2].y1, 700);

  surface.Clear();
  std::istringstream empty("");
  DrawMarks(Sky(), empty, SkyMarkStyle(13), surface);
  EXPECT_TRUE(surface.Ops().empty());
}

TEST_F(LayerTest, GridRingsSpokesAndEquator) {
  for (int gridColour : {1, 9}) {
    surface.Clear();
    DrawAltitudeAzimuthGrid(view, gridColour, surface);
    DrawCelestialEquator(Sky(), surface);
    const std::vector<DrawOp> circles = surface.OpsOf(DrawOp::Kind::kCircle);
    ASSERT_EQ(circles.size(), 8u);
    // Altitude 10 first, the largest, then inwards.
    EXPECT_NEAR(circles[0].x2, 355.56, 0.005);
    EXPECT_NEAR(circles[7].x2, 44.44, 0.005);
    for (const DrawOp& circle : circles) {
      EXPECT_EQ(circle.colour, gridColour);
      EXPECT_TRUE(circle.filled);
      EXPECT_EQ(circle.fillColour, kBlack);
    }
    int spokes = 0, equator = 0;
    for (const DrawOp& line : surface.OpsOf(DrawOp::Kind::kLine)) {
      if (line.colour == gridColour) ++spokes;
      if (line.colour == kRed) ++equator;
    }
    EXPECT_EQ(spokes, 37);
    // Half of the equator is up, as one-degree chords.
    EXPECT_GE(equator, 178);
    EXPECT_LE(equator, 181);
  }
  // The first spoke points right, stretched by 1.03 only vertically.
  const DrawOp first = surface.OpsOf(DrawOp::Kind::kLine)[0];
  EXPECT_EQ(first.x1, 640);
  EXPECT_EQ(first.y1, 500);
  EXPECT_EQ(first.x2, 1000);
  EXPECT_EQ(first.y2, 500);
  const DrawOp quarter = surface.OpsOf(DrawOp::Kind::kLine)[9];
  EXPECT_EQ(quarter.x2, 600);
  EXPECT_EQ(quarter.y2, 912);
}

TEST_F(LayerTest, EquatorChordsStayAboveTheHorizon) {
  DrawAltitudeAzimuthGrid(view, 1, surface);
  DrawCelestialEquator(Sky(), surface);
  for (const DrawOp& line : surface.OpsOf(DrawOp::Kind::kLine)) {
    if (line.colour != 4) continue;
    EXPECT_LE(std::hypot(line.x1 - 600, line.y1 - 500), 400.5);
    EXPECT_LE(std::hypot(line.x2 - 600, line.y2 - 500), 400.5);
  }
}

// Which side of the centre each row of the phase figure lights.
struct PhaseRows {
  int rows = 0, right = 0, left = 0, full = 0, dark = 0;
};

PhaseRows Classify(const RecordingSurface& surface, double cx) {
  PhaseRows result;
  for (const DrawOp& line : surface.OpsOf(DrawOp::Kind::kLine)) {
    ++result.rows;
    const double from = std::min(line.x1, line.x2), to = std::max(line.x1, line.x2);
    if (to - from <= 1) {
      ++result.dark;
    } else if (from == cx) {
      ++result.right;
    } else if (to == cx) {
      ++result.left;
    } else if (from < cx && to > cx) {
      ++result.full;
    }
  }
  return result;
}

TEST_F(LayerTest, MoonPhaseFigure) {
  struct Case {
    double age;
    int right, left, full, dark;
  } cases[] = {
      {7.35, 25, 0, 0, 0},   // first quarter: the right half, without the cusps' points
      {22.05, 0, 25, 0, 0},  // last quarter: the left half
      {14.7, 0, 0, 25, 2},   // full: the top and bottom rows are points
      {0, 0, 0, 0, 0},       // new: nothing lit, not even an arc on the limb
      {0.05, 0, 0, 0, 0},   {29.39, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    surface.Clear();
    DrawMoonPhaseFigure(300, 200, kSkyBodyStyle.MoonRadius, c.age, kLightYellow, surface);
    const PhaseRows rows = Classify(surface, 300);
    EXPECT_EQ(rows.rows, c.right + c.left + c.full + c.dark) << c.age;
    EXPECT_EQ(rows.right, c.right) << c.age;
    EXPECT_EQ(rows.left, c.left) << c.age;
    EXPECT_EQ(rows.full, c.full) << c.age;
    EXPECT_EQ(rows.dark, c.dark) << c.age;
  }
  surface.Clear();
  DrawMoonPhaseFigure(300, 200, kSkyBodyStyle.MoonRadius, 14.7, kLightYellow, surface);
  const std::vector<DrawOp> lines = surface.OpsOf(DrawOp::Kind::kLine);
  EXPECT_EQ(lines.front().y1, 187);
  EXPECT_EQ(lines.back().y1, 213);
  EXPECT_EQ(lines[13].x2, 313);  // the widest row reaches the limb at radius 13
  EXPECT_EQ(lines[13].colour, kLightYellow);

  // A young crescent lights the rows near the equator only, each from the limb.
  surface.Clear();
  DrawMoonPhaseFigure(300, 200, kSkyBodyStyle.MoonRadius, 1.5, kLightYellow, surface);
  const std::vector<DrawOp> crescent = surface.OpsOf(DrawOp::Kind::kLine);
  EXPECT_GT(crescent.size(), 3u);
  EXPECT_LT(crescent.size(), 27u);
  for (const DrawOp& row : crescent) {
    EXPECT_EQ(row.x2, 300 + MakeWhole(std::sqrt(169 - (row.y1 - 200) * (row.y1 - 200))));
    EXPECT_LE(std::fabs(row.y1 - 200), 10);
  }
}

TEST(MoonLabel, AgeMadeWhole) {
  EXPECT_EQ(MoonLabel(13.6), "Moon 14");
  EXPECT_EQ(MoonLabel(0.49), "Moon 0");
  EXPECT_EQ(MoonLabel(14.5), "Moon 15");
  EXPECT_EQ(MoonLabel(29.39), "Moon 29");
}

}  // namespace
}  // namespace kestrava
