// Opening the chart window, its switches, zoom buttons and recentring presses.
#include <gtest/gtest.h>

#include "chart/recentre.h"
#include "chart_fixture.h"

namespace kestrava {
namespace {

// The centre is rounded to a whole minute before it is used: 76.825 degrees is 5h07.3m, so the box
// shows 07.0 and the chart is centred on 76.75. Opening takes the planet, nebula, mark and colour
// switches from the observing state, but puts the camera frame, the field and the star labels back
// to their starting values, which is why stale ones are set first.
TEST_F(ChartTest, OpensOnTheSharedCentreInWholeMinutes) {
  state.Display.ShowPlanets = 1;
  state.Display.ShowMarks = 1;
  state.Display.Colour = false;
  view.ShowCameraFrame = 1;
  view.StarPositionLabel = "old";
  view.StarMagnitudeLabel = "old";
  view.FieldHeight = 5;
  WriteStarFiles({}, {});
  OpenAt(76.825, -0.06);
  EXPECT_EQ(view.CentreRaBox, "05h07.0m");
  EXPECT_EQ(view.CentreDecBox, "-0.1deg");
  EXPECT_DOUBLE_EQ(CentreRaDegrees(view.Centre), 76.75);
  EXPECT_EQ(view.FieldHeight, 40);
  EXPECT_EQ(view.ShowPlanets, 1);
  EXPECT_EQ(view.ShowNebulae, 0);
  EXPECT_EQ(view.ShowMarks, 1);
  EXPECT_EQ(view.ShowCameraFrame, 0);
  EXPECT_FALSE(view.Colour);
  EXPECT_EQ(view.FieldSizeLabel, " 50.9 x 40deg");
  EXPECT_TRUE(view.StarPositionLabel.empty());
  EXPECT_TRUE(view.StarMagnitudeLabel.empty());
  EXPECT_EQ(view.Star2EndRecord, 1);

  // 29.999 degrees is 1h59.996m, so rounding the minutes has to carry into the hour. -0.04 rounds
  // to zero and must then show no minus sign.
  OpenAt(29.999, -0.04);
  EXPECT_EQ(view.CentreRaBox, "02h00.0m");
  EXPECT_EQ(view.CentreDecBox, "+00deg");
}

// The planet, nebula and mark handlers copy the view's switch, set just before, into the observing
// state; the two colour handlers carry their own value.
TEST_F(ChartTest, SwitchesWriteTheObservingStateAndWaitForTheNextRedraw) {
  state.Display.ShowPlanets = 1;
  sky.Bodies[kMars].Ra = 75;
  sky.Bodies[kMars].Dec = 10;
  OpenAt(75, 10);
  const size_t ops = surface.Ops().size();
  view.ShowPlanets = 0;
  view.ClickPlanet();
  view.ShowNebulae = 1;
  view.ClickNebula();
  view.ShowMarks = 1;
  view.ClickMarkFile();
  view.ClickBlackAndWhite();
  EXPECT_EQ(state.Display.ShowPlanets, 0);
  EXPECT_EQ(state.Display.ShowNebulae, 1);
  EXPECT_EQ(state.Display.ShowMarks, 1);
  EXPECT_FALSE(state.Display.Colour);
  EXPECT_EQ(surface.Ops().size(), ops);
  view.ClickColour();
  EXPECT_TRUE(state.Display.Colour);
  EXPECT_TRUE(view.Colour);
}

TEST_F(ChartTest, EnterAndDisplayRedrawWithTheTypedCentre) {
  OpenAt(75, 10);
  view.CentreRaBox = "20h20";
  view.CentreDecBox = "40";
  surface.Clear();
  // An ordinary key must leave the text alone; 13, the carriage return, makes the view read both
  // boxes, put them in their fixed form and redraw.
  view.BoxKeyPress('a', sky, surface);
  EXPECT_TRUE(surface.Ops().empty());
  EXPECT_EQ(view.CentreRaBox, "20h20");
  view.BoxKeyPress(13, sky, surface);
  EXPECT_EQ(view.CentreRaBox, "20h20.0m");
  EXPECT_EQ(view.CentreDecBox, "+40deg");
  // The centre's 40 degrees plus half of the 40 degree field.
  EXPECT_DOUBLE_EQ(view.Frame.ChartTopDec, 60);
  view.CentreDecBox = "-5";
  view.Display(sky, surface);
  EXPECT_EQ(view.CentreDecBox, "-05deg");
}

TEST_F(ChartTest, ZoomButtonsStepTheFieldWithinItsLimits) {
  // A step multiplies or divides the field by the factor, rounds it to a tenth and holds it within
  // 1.7..50. With 0.7, 19.6 gives 13.72, kept as 13.7, and that gives 9.59, kept as 9.6. The
  // factor -1 is held at 0.5, so zooming out from 40 gives 80, held at 50.
  struct Case {
    double factor;
    bool in;
    std::vector<double> fields;
  } cases[] = {
      {0.5, true, {20, 10, 5, 2.5, 1.7, 1.7}},
      {0.7, true, {28, 19.6, 13.7, 9.6}},
      {1, true, {40, 40}},
      // Outside 0.5..1 the step is held at the nearer end.
      {0, true, {20, 10}},
      {2, false, {40}},
      {-1, false, {50, 50}},
  };
  for (const Case& c : cases) {
    state.Display.ZoomDownFactor = c.factor;
    OpenAt(75, 10);
    for (double field : c.fields) {
      surface.Clear();
      c.in ? view.ZoomIn(sky, surface) : view.ZoomOut(sky, surface);
      EXPECT_DOUBLE_EQ(view.FieldHeight, field) << c.factor;
      EXPECT_FALSE(surface.Ops().empty()) << "every press redraws";
    }
  }
  state.Display.ZoomDownFactor = 0.5;
  OpenAt(75, 10);
  view.FieldHeight = 1.7;
  // Doubling from the lower limit: 27.2 would become 54.4 and is held at 50.
  for (double field : {3.4, 6.8, 13.6, 27.2, 50.0, 50.0}) {
    view.ZoomOut(sky, surface);
    EXPECT_DOUBLE_EQ(view.FieldHeight, field);
  }
  EXPECT_EQ(view.FieldSizeLabel, " 63.6 x 50deg");
}

TEST_F(ChartTest, RecentringFollowsThePressAndWrapsAtZeroHours) {
  // At 40 degrees the chart has 137.5 units per degree.
  struct Case {
    double ra, dec;  // opening centre
    double x, y;     // press
    const char* text1;
    const char* text2;
  } cases[] = {
      {2.5, 0, 3500 + 5 * 137.5, 2750, "23h50.0m", "+00deg"},
      {2.5, 0, 3500 - 5 * 137.5, 2750, "00h30.0m", "+00deg"},
      {76.825, 12.5, 3500, 2750, "05h07.0m", "+12.5deg"},
      {88, 88, 3500, 0, "05h52.0m", "+90deg"},
      {88, -88, 3500, 5500, "05h52.0m", "-90deg"},
      {76.5, 10, 3500 - 59.5 / 240 * 137.5, 2750 - 0.26 * 137.5, "05h07.0m", "+10.3deg"},
  };
  // Right ascension grows to the left, so a press five degrees right of 2.5 is at -2.5, which is
  // 357.5 or 23h50m. From 88 degrees the top edge would be at 108, held at +90. In the last case
  // 59.5 seconds of time, each 1/240 degree, past 5h06m round up to 5h07.0m.
  for (const Case& c : cases) {
    OpenAt(c.ra, c.dec);
    view.Press(1, 0, c.x, c.y, sky, surface);
    EXPECT_EQ(view.CentreRaBox, c.text1) << c.ra << " " << c.x;
    EXPECT_EQ(view.CentreDecBox, c.text2) << c.dec << " " << c.y;
  }
}

TEST_F(ChartTest, APressAtTheCentreKeepsTheCentre) {
  OpenAt(75, 10);
  // Reading the centre back from the chart must not make it drift, neither by a tenth of a minute
  // nor across 0 h.
  for (const char* text : {"05h07.3m", "05h07.0m", "23h59.9m", "00h00.0m"}) {
    view.CentreRaBox = text;
    view.RedrawChart(sky, surface);
    view.Press(1, 0, 3500, 2750, sky, surface);
    EXPECT_EQ(view.CentreRaBox, text);
    EXPECT_EQ(view.CentreDecBox, "+10deg");
  }
}

TEST(RecentreOn, WritesTheBoxesInTheirFixedPositions) {
  CentreValues centre{5, 7, 18, 12.5f};
  std::string text1, text2;
  // 7 minutes 18 seconds show as 7.3 minutes, padded with blanks, and the declination becomes 12.5
  // + 0.123.
  RecentreOn(3500, 2750 - 0.123 * 137.5, 137.5f, centre, text1, text2);
  EXPECT_EQ(text1, " 5  7.3");
  EXPECT_EQ(centre.CentreRaSeconds, 18);
  EXPECT_NEAR(centre.CentreDec, 12.623f, 1e-5);
  EXPECT_EQ(text2.substr(0, 7), " 12.623");

  // 59.5 seconds past 5h06m shows the next minute.
  CentreValues late{5, 6, 0, 0};
  RecentreOn(3500 - 59.5 / 240 * 137.5, 2750, 137.5f, late, text1, text2);
  EXPECT_EQ(text1, " 5  7.0");

  // A place a rounding error west of 0 h is at 0 h, not at 24 h.
  CentreValues wrapped{};
  // In double precision -1e-14 + 360 is exactly 360, so simply adding a turn would give 24 h.
  RecentreAt(-1e-14, 10, wrapped, text1, text2);
  EXPECT_EQ(text1, " 0  0.0");
  EXPECT_EQ(wrapped.CentreRaHours, 0);
}

}  // namespace
}  // namespace kestrava
