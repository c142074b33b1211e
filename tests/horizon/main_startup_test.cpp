/*
 * Checks how the main view comes up from the files in its directory, and how its controls pass
 * changes on afterwards. The start-up tests call StartUp with a fixed instant and then look at the
 * settings, the boxes, the tables and the recorded drawing. The other tests skip StartUp and work
 * from the fixture's boxes and switches, so they need no files.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "common/named_body.h"
#include "main_view_fixture.h"

namespace kestrava {
namespace {

class StartUpTest : public MainViewTest {
 protected:
  void WriteFiles() {
    // Carriage returns, leading blanks and quotes are there to be stripped: the mark file's name
    // must arrive as plain my.mrk.
    dir.Write("KESTRAV.INI", " 135\r\n 34.5\r\n\"my.mrk\"\r\n .7\r\n .7\r\n .5\r\n");
    // The first row, of magnitude 99, is a placeholder that is never drawn, though it counts
    // towards the table's three rows.
    dir.Write("STAR1.TBL", "0,90,99,0\n101.2872,-16.7161,-1.44,15\n95.988,-52.6957,-0.62,15\n");
    dir.Write("CONSTLL.TBL", "30.9748,42.3297,17.433,35.6206\n");
    dir.Write("MILKYWAY.TBL", "97.754,34.659,97.387,35.059\n");
  }
  // 21:00 on the classic clock, 9 hours ahead of UT.
  const std::chrono::system_clock::time_point now =
      std::chrono::sys_days{std::chrono::year{2026} / 1 / 15} + std::chrono::hours{12};
};

// WriteFiles is not called, so the directory is empty.
TEST_F(StartUpTest, WithoutTheSettingsFileTheProgramEnds) {
  EXPECT_FALSE(view.StartUp(now, surface));
  ASSERT_EQ(messages.All().size(), 1u);
  EXPECT_NE(messages.All()[0].find("KESTRAV.INI"), std::string::npos);
  EXPECT_TRUE(surface.Ops().empty());
}

TEST_F(StartUpTest, SettingsControlsBoxesTablesAndTheFirstPicture) {
  WriteFiles();
  // A value other than 0, so that the check below proves that StartUp resets the zoom.
  view.View.ZoomMode = 1;  // whatever was there before
  ASSERT_TRUE(view.StartUp(now, surface));
  EXPECT_TRUE(messages.All().empty());

  EXPECT_EQ(state.Place.Longitude, 135);
  EXPECT_EQ(state.Place.Latitude, 34.5);
  EXPECT_EQ(state.Display.MarkFileName, "my.mrk");
  EXPECT_EQ(view.MarkFileBox, "my.mrk");
  EXPECT_EQ(state.Display.ZoomDownFactor, 0.7);

  EXPECT_EQ(view.View.ZoomMode, 0);
  EXPECT_EQ(view.View.ViewRadius, 400);
  EXPECT_EQ(view.View.ViewRotation, 0);
  const int checks[] = {view.ShowStars, view.ShowNebulae, view.ShowConstellations,
                        view.ShowMarks, view.ShowPlanets, view.ShowGrid};
  const int expected[] = {1, 0, 1, 0, 1, 0};
  EXPECT_TRUE(std::equal(std::begin(checks), std::end(checks), std::begin(expected)));
  EXPECT_EQ(view.Colour, 1);
  EXPECT_EQ(state.Display.ShowPlanets, 1);
  EXPECT_EQ(state.Display.ShowNebulae, 0);
  EXPECT_EQ(state.Display.ShowMarks, 0);
  EXPECT_TRUE(state.Display.Colour);

  EXPECT_EQ(view.DateBox, "2026-01-15");
  EXPECT_EQ(view.TimeBox, "21:00:00");
  EXPECT_EQ(view.StarTable.size(), 3u);
  EXPECT_EQ(view.ConstellationLines.size(), 1u);

  // The first picture: backdrop and solid-filled disc, planets computed.
  ASSERT_FALSE(surface.Ops().empty());
  EXPECT_EQ(surface.Ops()[0].kind, DrawOp::Kind::kFillAll);
  EXPECT_TRUE(surface.Ops()[1].filled);
  // In mid January the Sun is far from right ascension 0, so a zero would mean that it was not
  // computed.
  EXPECT_NE(NamedBody(view.Sky, "Sun").Drawn.Ra, 0);
  // Noon UT on 2026 January 15 is MJD 61055.5.
  EXPECT_GT(view.Sky.At.Mjd, 61000);
}

TEST_F(StartUpTest, ControlHandlersHandSwitchesToTheChart) {
  // Counts the calls of the callback: one at the end shows that VariousSetting alone makes it, not
  // the clicks.
  int dialogs = 0;
  view.OnVariousSetting = [&] { ++dialogs; };
  view.ShowNebulae = 1;
  view.ClickNebula();
  view.ShowMarks = 1;
  view.ClickMarkFile();
  view.ShowPlanets = 0;
  view.ClickPlanet();
  EXPECT_EQ(state.Display.ShowNebulae, 1);
  EXPECT_EQ(state.Display.ShowMarks, 1);
  EXPECT_EQ(state.Display.ShowPlanets, 0);
  // Black and white goes first, since colour is already chosen and ClickColour would otherwise
  // change nothing.
  view.ClickBlackAndWhite();
  EXPECT_FALSE(state.Display.Colour);
  view.ClickColour();
  EXPECT_TRUE(state.Display.Colour);
  EXPECT_EQ(view.Colour, 1);
  view.MarkFileBox = "/somewhere/else.mrk";
  view.VariousSetting();
  EXPECT_EQ(state.Display.MarkFileName, "/somewhere/else.mrk");
  EXPECT_EQ(dialogs, 1);
  // None of them draws.
  EXPECT_TRUE(surface.Ops().empty());
}

TEST_F(StartUpTest, StepsRewriteTheBoxesWithoutDrawing) {
  view.DateBox = "1998-12-31";
  view.TimeBox = "23:45:10";
  // A step is 30 minutes; from 23:45:10 it carries into the day, month and year.
  view.StepForward();
  EXPECT_EQ(view.DateBox + " " + view.TimeBox, "1999-01-01 00:15:10");
  view.StepBack();
  EXPECT_EQ(view.DateBox + " " + view.TimeBox, "1998-12-31 23:45:10");
  EXPECT_TRUE(surface.Ops().empty());
}

}  // namespace
}  // namespace kestrava
