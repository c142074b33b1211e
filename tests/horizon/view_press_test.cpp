#include "horizon/view_press.h"

#include <gtest/gtest.h>

#include <cmath>

#include "astro/horizontal.h"
#include "common/angles.h"
#include "main_view_fixture.h"
#include "zoomed_view.h"

namespace kestrava {
namespace {

bool IsWholeSky(const ViewState& view) {
  return view.ZoomMode == 0 && view.ViewCentreX == 600 && view.ViewCentreY == 500 &&
         view.ViewRadius == 400 && view.ViewRotation == 0;
}

TEST(ApplyPressToView, WholeSkyZoomsTowardsThePressedDirection) {
  struct Case {
    double x, y, direction;
    int rotation;
  } cases[] = {{600, 900, 0, 0}, {1000, 500, 90, 90}, {600, 100, 180, 180}, {200, 500, 270, 270}};
  for (const Case& c : cases) {
    ViewState view;
    ApplyPressToView(view, c.x, c.y);
    EXPECT_EQ(view.ZoomMode, 1);
    EXPECT_EQ(view.ViewCentreX, 600);
    EXPECT_EQ(view.ViewCentreY, 0);
    EXPECT_EQ(view.ViewRadius, 900);
    EXPECT_EQ(view.ViewRotation, c.rotation) << c.x << "," << c.y;
    EXPECT_NEAR(view.ClickDirection, c.direction, 1e-9) << c.x << "," << c.y;
  }
}

TEST(ApplyPressToView, ZoomedViewTurnsInsideTheDiscAndReturnsOutside) {
  ViewState view = Zoomed(40);
  ApplyPressToView(view, 600, 950);  // 950 from the zenith, beyond the horizon at 900
  EXPECT_TRUE(IsWholeSky(view));

  // On the top row the direction is sideways, never a division by zero.
  struct Case {
    double x, y, direction;
    int rotation;
  } cases[] = {{900, 0, 130, 130}, {300, 0, 310, 310}, {600, 900, 40, 40}};
  for (const Case& c : cases) {
    ViewState zoomed = Zoomed(40);
    ApplyPressToView(zoomed, c.x, c.y);
    EXPECT_EQ(zoomed.ZoomMode, 1);
    EXPECT_EQ(zoomed.ViewRotation, c.rotation) << c.x << "," << c.y;
    EXPECT_NEAR(zoomed.ClickDirection, c.direction, 1e-9) << c.x << "," << c.y;
  }
}

TEST(ApplyPressToView, TurnsWithinOneTurn) {
  struct Case {
    int rotation;
    double direction;  // of the press seen from the zenith
    int newRotation;
  } cases[] = {
      {0, -0.4, 0},      // 359.6 rounds to 360, which is south again
      {350, 20, 10},     // not 370
      {0, -90, 270},     // a press to the left
      {200, 179.4, 19},  // 379.4 rounds to 379, kept below a whole turn
      {45, 0.3, 45},     // a press straight down keeps the turn
  };
  for (const Case& c : cases) {
    ViewState view = Zoomed(c.rotation);
    const double a = c.direction * kClassicPi / 180;
    ApplyPressToView(view, view.ViewCentreX + 100 * std::sin(a),
                     view.ViewCentreY + 100 * std::cos(a));
    EXPECT_EQ(view.ViewRotation, c.newRotation) << c.rotation << " + " << c.direction;
  }
}

TEST(ChartCentreAt, PoleAndMeridianPointsAreExact) {
  // 35 N facing north: the pole's image at (600, 550).
  const ViewState north = Zoomed(180);
  const ViewPoint pole = ProjectToView(north, 35, 180);
  EXPECT_NEAR(pole.X, 600, 1e-6);
  EXPECT_NEAR(pole.Y, 550, 1e-6);
  const ChartCentre atPole = ChartCentreAt(north, pole.X, pole.Y, 35, 100);
  EXPECT_EQ(atPole.Dec, 90);
  EXPECT_TRUE(std::isfinite(atPole.Ra));

  // Along the meridian the surface distance is the polar distance.
  struct Case {
    ViewState view;
    double altitude, azimuth, sidereal, ra, dec;
  } cases[] = {
      {Zoomed(0), 45, 0, 100, 100, -10},  // south, hour angle 0
      {Zoomed(0), 45, 0, 10, 10, -10},
      {ViewState{}, 90, 0, 250, 250, 35},    // the zenith of the whole sky
      {Zoomed(180), 20, 180, 100, 280, 75},  // below the pole, hour angle 180
  };
  for (const Case& c : cases) {
    const ViewPoint p = ProjectToView(c.view, c.altitude, c.azimuth);
    const ChartCentre centre = ChartCentreAt(c.view, p.X, p.Y, 35, c.sidereal);
    EXPECT_NEAR(centre.Dec, c.dec, 1e-6) << c.altitude << " " << c.azimuth;
    EXPECT_NEAR(centre.Ra, c.ra, 1e-6) << c.altitude << " " << c.azimuth;
  }
}

// 33.9 S (Sydney): the south celestial pole stands 33.9 degrees up in the
// south, and a press anywhere gives the position that EquatorialToHorizontal
// puts there.
TEST(ChartCentreAt, RightInTheSouthernHemisphere) {
  constexpr double kLatitude = -33.9;
  constexpr double kSidereal = 100;
  const HorizontalPosition pole =
      EquatorialToHorizontal(0, -90, kSidereal * kClassicPi / 180, kLatitude * kClassicPi / 180);
  EXPECT_NEAR(pole.Altitude, 33.9, 1e-6);
  EXPECT_NEAR(std::fmod(pole.Azimuth, 360), 0, 1e-3);
  const ViewState south = Zoomed(0);
  const ViewPoint poleImage = ProjectToView(south, 33.9, 0);
  EXPECT_NEAR(ChartCentreAt(south, poleImage.X, poleImage.Y, kLatitude, kSidereal).Dec, -90, 1e-6);

  struct Case {
    ViewState view;
    double altitude, azimuth, ra, dec;
  } cases[] = {
      {Zoomed(0), 45, 0, 100, -78.9},     // above the pole in the south, hour angle 0
      {Zoomed(0), 20, 0, 280, -76.1},     // below the pole, hour angle 180
      {Zoomed(180), 30, 180, 100, 26.1},  // north of the zenith on the meridian
      {ViewState{}, 90, 0, 100, -33.9},   // the zenith
  };
  for (const Case& c : cases) {
    const ViewPoint p = ProjectToView(c.view, c.altitude, c.azimuth);
    const ChartCentre centre = ChartCentreAt(c.view, p.X, p.Y, kLatitude, kSidereal);
    EXPECT_NEAR(centre.Dec, c.dec, 1e-6) << c.altitude << " " << c.azimuth;
    EXPECT_NEAR(centre.Ra, c.ra, 1e-6) << c.altitude << " " << c.azimuth;
  }
  // Off the meridian the press gives an estimate; in the south it is the
  // mirror image of the north's. Achernar (alpha Eridani, 1h37.7m -57.2) at
  // an hour angle of 3 h, and its mirror at +57.2 seen from 33.9 N.
  const double achernarRa = 24.43, achernarDec = -57.24;
  const double sidereal = achernarRa + 45;
  auto pressOnStar = [&](double latitude, double dec, const ViewState& view) {
    const HorizontalPosition sky = EquatorialToHorizontal(
        achernarRa, dec, sidereal * kClassicPi / 180, latitude * kClassicPi / 180);
    EXPECT_GT(sky.Altitude, 0);
    const ViewPoint p = ProjectToView(view, sky.Altitude, sky.Azimuth);
    return ChartCentreAt(view, p.X, p.Y, latitude, sidereal);
  };
  const ChartCentre inSouth = pressOnStar(kLatitude, achernarDec, south);
  const ChartCentre inNorth = pressOnStar(-kLatitude, -achernarDec, Zoomed(180));
  EXPECT_NEAR(inSouth.Dec, -inNorth.Dec, 1e-3);
  EXPECT_NEAR(inSouth.Ra, inNorth.Ra, 1e-3);
  EXPECT_NEAR(inSouth.Dec, achernarDec, 3);
  EXPECT_NEAR(inSouth.Ra, achernarRa, 3);
}

TEST(ChartCentreAt, FiniteAndRightAtTheEquator) {
  // At latitude 0 a point of the celestial equator 30 degrees west of the
  // meridian stands 60 degrees up due west.
  const ViewState view = Zoomed(0);
  const ViewPoint p = ProjectToView(view, 60, 90);
  const ChartCentre centre = ChartCentreAt(view, p.X, p.Y, 0, 100);
  EXPECT_NEAR(centre.Ra, 70, 1e-6);
  EXPECT_TRUE(std::isfinite(centre.Dec));
  // The zenith at the equator and the pole on its horizon.
  const ChartCentre zenith = ChartCentreAt(view, 600, 0, 0, 20);
  EXPECT_NEAR(zenith.Ra, 20, 1e-6);
  EXPECT_NEAR(zenith.Dec, 0, 1e-6);
  const ViewPoint pole = ProjectToView(Zoomed(180), 0, 180);
  const ChartCentre atPole = ChartCentreAt(Zoomed(180), pole.X, pole.Y, 0, 20);
  EXPECT_NEAR(atPole.Dec, 90, 1e-6);
  EXPECT_TRUE(std::isfinite(atPole.Ra));
}

TEST(ChartCentreAt, RightAscensionStaysInOneTurn) {
  const ViewState view = Zoomed(0);
  for (double x = 0; x <= 1200; x += 100) {
    for (double y = 0; y <= 1000; y += 100) {
      const ChartCentre centre = ChartCentreAt(view, x, y, 35, 5);
      EXPECT_GE(centre.Ra, 0) << x << "," << y;
      EXPECT_LE(centre.Ra, 360) << x << "," << y;
    }
  }
}

class PressTest : public MainViewTest {
 protected:
  PressTest() {
    view.OnOpenChart = [this](DrawnPlace centre) {
      ++charts;
      rotationAtChart = view.View.ViewRotation;
      chartCentre = centre;
    };
  }
  int charts = 0;
  int rotationAtChart = -1;
  DrawnPlace chartCentre;
};

TEST_F(PressTest, WholeSkyPressZoomsAndRedraws) {
  struct Case {
    double x, y;
    int rotation;
  } cases[] = {{600, 900, 0}, {1000, 500, 90}, {600, 100, 180}};
  for (const Case& c : cases) {
    view.View = ViewState{};
    surface.Clear();
    view.Press(kLeftButton, 0, c.x, c.y, surface);
    EXPECT_EQ(view.View.ZoomMode, 1);
    EXPECT_EQ(view.View.ViewRotation, c.rotation) << c.x << "," << c.y;
    EXPECT_EQ(view.ClickX, c.x);
    EXPECT_EQ(view.ClickY, c.y);
  }
  // Facing south: "S" below the zenith.
  view.View = ViewState{};
  surface.Clear();
  view.Press(kLeftButton, 0, 600, 900, surface);
  ASSERT_EQ(surface.TextsEqual("S").size(), 1u);
  EXPECT_EQ(surface.TextsEqual("S")[0].y1, 950);
  EXPECT_EQ(charts, 0);
  EXPECT_EQ(pointer.depth, 0);
}

TEST_F(PressTest, WholeSkyRightButtonAndModifiersActLikeTheLeft) {
  view.Press(kRightButton, 1, 1000, 500, surface);
  EXPECT_EQ(charts, 0);
  EXPECT_EQ(view.View.ViewRotation, 90);
}

TEST_F(PressTest, ZoomedPressTurnsFurtherWithinOneTurn) {
  view.View = Zoomed(350);
  const double d = 20 * 3.1415926536 / 180;
  view.Press(kLeftButton, 0, 600 + 500 * std::sin(d), 500 * std::cos(d), surface);
  EXPECT_EQ(view.View.ViewRotation, 10);
  view.Press(kMiddleButton, 0, 600, 950, surface);
  EXPECT_TRUE(IsWholeSky(view.View));
  EXPECT_EQ(charts, 0);
}

TEST_F(PressTest, ZoomedPressWithAModifierOnlyOpensTheChart) {
  view.View = Zoomed(180);
  view.MarkFileBox = "typed.mrk";
  view.Press(kLeftButton, 1, 600, 550, surface);
  EXPECT_EQ(charts, 1);
  EXPECT_TRUE(surface.Ops().empty());
  EXPECT_EQ(pointer.shown, 0);
  EXPECT_EQ(view.View.ViewRotation, 180);
  EXPECT_EQ(chartCentre.Dec, 90);
  EXPECT_EQ(state.Display.MarkFileName, "typed.mrk");

  view.Press(kRightButton, 4, 600, 550, surface);
  EXPECT_EQ(charts, 3);  // right button and modifier: twice
  EXPECT_TRUE(surface.Ops().empty());
}

TEST_F(PressTest, ZoomedRightPressOpensTheChartThenTurns) {
  view.View = Zoomed(0);
  view.Press(kRightButton, 0, 1000, 0, surface);
  EXPECT_EQ(charts, 1);
  EXPECT_EQ(rotationAtChart, 0);
  EXPECT_EQ(view.View.ViewRotation, 90);
  EXPECT_FALSE(surface.Ops().empty());

  view.Press(kRightButton, 0, 600, 950, surface);
  EXPECT_EQ(charts, 2);
  EXPECT_TRUE(IsWholeSky(view.View));
}

TEST_F(PressTest, OnlyThePressTurnsTheViewAndRedrawingRepeatsThePicture) {
  view.ShowStars = view.ShowConstellations = view.ShowPlanets = view.ShowGrid = true;
  view.Press(kLeftButton, 0, 900, 700, surface);  // zooms, turned towards the press
  surface.Clear();
  view.Press(kLeftButton, 0, 800, 400, surface);  // turns further
  const ViewState turned = view.View;
  const std::vector<DrawOp> picture = surface.Ops();
  for (int redraw = 0; redraw < 2; ++redraw) {
    surface.Clear();
    view.RedrawSky(surface);
    EXPECT_EQ(view.View.ViewRotation, turned.ViewRotation);
    EXPECT_EQ(view.View.ClickDirection, turned.ClickDirection);
    EXPECT_TRUE(surface.Ops() == picture) << "redraw " << redraw;
  }
}

}  // namespace
}  // namespace kestrava
