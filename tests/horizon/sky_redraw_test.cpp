#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>

#include "astro/compute_sky.h"
#include "astro/constants.h"
#include "astro/ephemeris_file.h"
#include "astro/horizontal.h"
#include "astro/lunation.h"
#include "common/label_checks.h"
#include "common/label_layout.h"
#include "common/moon_phase_figure.h"
#include "common/named_body.h"
#include "common/number_text.h"
#include "common/palette.h"
#include "horizon/horizon_projector.h"
#include "horizon/main_view.h"
#include "horizon/view_press.h"
#include "main_view_fixture.h"

namespace kestrava {
namespace {

using Kind = DrawOp::Kind;

// A mark line for a right ascension in degrees at declination +34 59'.
std::string ZenithMarkLine(double raDeg, const std::string& name) {
  const int seconds = static_cast<int>(std::lround(raDeg / 15 * 3600)) % 86400;
  return TwoDigitField(seconds / 3600) + " " + TwoDigitField(seconds / 60 % 60) + " " +
         TwoDigitField(seconds % 60) + " +34 59 " + name + "\n";
}

class RedrawTest : public MainViewTest {
 protected:
  int FirstIndex(Kind kind, int colour) const {
    const std::vector<DrawOp>& ops = surface.Ops();
    for (size_t i = 0; i < ops.size(); ++i) {
      if (ops[i].kind == kind && ops[i].colour == colour) return static_cast<int>(i);
    }
    return -1;
  }
};

TEST_F(RedrawTest, AllCheckBoxesClearedLeavesBackdropDiscAndLetters) {
  view.RedrawSky(surface);
  std::vector<Kind> kinds;
  for (const DrawOp& op : surface.Ops()) kinds.push_back(op.kind);
  const std::vector<Kind> expected = {Kind::kFillAll, Kind::kEllipse, Kind::kText,   Kind::kText,
                                      Kind::kText,    Kind::kText,    Kind::kEllipse};
  EXPECT_EQ(kinds, expected);
  EXPECT_EQ(view.DateBox, "2026-01-15");
  EXPECT_EQ(view.TimeBox, "21:00:00");
  EXPECT_NEAR(view.Sky.SiderealDeg, ZenithRa(), 1e-9);
  EXPECT_EQ(pointer.shown, 1);
  EXPECT_EQ(pointer.depth, 0);
}

// A time typed out of range is normalised once: the boxes show the instant
// drawn, and a redraw with nothing changed draws the same sky.
TEST_F(RedrawTest, AnOutOfRangeTimeDrawsTheInstantTheBoxesThenShow) {
  view.TimeBox = "25:61:99";
  view.RedrawSky(surface);
  EXPECT_EQ(view.DateBox, "2026-01-16");
  EXPECT_EQ(view.TimeBox, "02:02:39");
  const double mjd = view.Time.Mjd;
  const std::vector<DrawOp> first = surface.Ops();
  surface.Clear();
  view.RedrawSky(surface);
  EXPECT_EQ(view.Time.Mjd, mjd);
  ASSERT_EQ(surface.Ops().size(), first.size());
  view.DateBox = "2026-01-16";
  view.TimeBox = "02:02:39";
  view.RedrawSky(surface);
  EXPECT_EQ(view.Time.Mjd, mjd);
  EXPECT_TRUE(messages.All().empty());
}

TEST_F(RedrawTest, MagnitudeLimitFollowsTheZoom) {
  view.RedrawSky(surface);
  EXPECT_EQ(view.MagnitudeLimit, 4);
  view.View = ViewState{1, 600, 0, 900, 0, 0};
  view.RedrawSky(surface);
  EXPECT_EQ(view.MagnitudeLimit, 5);
}

TEST_F(RedrawTest, LayersInTheirFixedOrder) {
  view.TimeBox = "09:00:00";  // Sun and Moon up
  const double zenith = ZenithRa();
  dir.Write("NEBULA.MRK", ZenithMarkLine(zenith, "Nebula"));
  dir.Write("marks.mrk", ZenithMarkLine(zenith, "Mine"));
  view.MarkFileBox = "marks.mrk";
  view.ShowStars = view.ShowNebulae = view.ShowConstellations = view.ShowMarks = view.ShowPlanets =
      view.ShowGrid = 1;
  view.StarTable = {{}, {zenith, kNearZenithDec, 1, 12}};
  view.ConstellationLines = {
      {static_cast<float>(zenith), kNearZenithDec, static_cast<float>(zenith), 0}};
  view.RedrawSky(surface);

  const int grid = FirstIndex(Kind::kCircle, kBlue);
  const int equator = FirstIndex(Kind::kLine, kRed);
  const int constellation = FirstIndex(Kind::kLine, kMagenta);
  const int star = FirstIndex(Kind::kPoint, kLightRed);
  const int nebula = FirstIndex(Kind::kCircle, kYellow);
  const int mark = FirstIndex(Kind::kCircle, kLightMagenta);
  const int body = FirstIndex(Kind::kPoint, kLightYellow);
  const int moon = FirstIndex(Kind::kLine, kLightYellow);
  EXPECT_GT(grid, 6);
  EXPECT_GT(equator, grid);
  EXPECT_GT(constellation, equator);
  EXPECT_GT(star, constellation);
  EXPECT_GT(nebula, star);
  EXPECT_GT(mark, nebula);
  EXPECT_GT(body, mark);
  EXPECT_GT(moon, body);
  EXPECT_TRUE(messages.All().empty());
}

TEST_F(RedrawTest, BlackAndWhiteGreysTheStarsAndTurnsTheGridLightBlue) {
  view.ShowStars = view.ShowConstellations = view.ShowGrid = 1;
  view.Colour = 0;
  const double zenith = ZenithRa();
  view.StarTable = {{}, {zenith, kNearZenithDec, 1, 12}};
  view.ConstellationLines = {
      {static_cast<float>(zenith), kNearZenithDec, static_cast<float>(zenith), 0}};
  view.RedrawSky(surface);
  EXPECT_EQ(OpsOf(Kind::kCircle, kLightBlue).size(), 8u);
  EXPECT_EQ(OpsOf(Kind::kLine, kLightBlue).size(), 37u);
  EXPECT_FALSE(OpsOf(Kind::kLine, kRed).empty());
  EXPECT_EQ(OpsOf(Kind::kLine, kMagenta).size(), 1u);
  const std::vector<DrawOp> stars = surface.OpsOf(Kind::kPoint);
  ASSERT_EQ(stars.size(), 1u);
  EXPECT_EQ(stars[0].colour, kLightGrey);
  EXPECT_EQ(stars[0].x1, 600);
  EXPECT_EQ(stars[0].y1, 500);
}

TEST_F(RedrawTest, NightDrawsNoSunButEveryViewTakesItsInstant) {
  view.ShowPlanets = 1;
  view.RedrawSky(surface);
  EXPECT_TRUE(surface.TextsEqual("Sun").empty());
  for (const DrawOp& text : surface.OpsOf(Kind::kText)) {
    EXPECT_NE(text.text.rfind("Moon", 0), 0u) << text.text;
  }
  EXPECT_TRUE(OpsOf(Kind::kLine, kLightYellow).empty());
  // The Moon is down, yet its age at 21:00 is computed, 26.47 days.
  EXPECT_NEAR(NamedBody(view.Sky, "Moon").AgeDays, 26.47, 0.01);
  EXPECT_GT(NamedBody(view.Sky, "Sun").Drawn.Ra, 0);
  EXPECT_NE(NamedBody(view.Sky, "Moon").Drawn.Ra, 0);
  // Its instant is every view's, and the one whose planets the classic chart draws.
  const double shown = view.Sky.At.Mjd;
  EXPECT_EQ(state.Instant.At.Mjd, shown);
  EXPECT_EQ(state.Instant.PlanetsShownAt.Mjd, shown);
  // A redraw without the planets moves the first only.
  view.ShowPlanets = 0;
  view.TimeBox = "23:00:00";
  view.RedrawSky(surface);
  EXPECT_NEAR(state.Instant.At.Mjd - shown, 2.0 / 24, 1e-9);
  EXPECT_EQ(state.Instant.PlanetsShownAt.Mjd, shown);
}

// A label stands beside its object at one of the four places the label
// layout tries: right or left of it, below or above, 5 units away. The
// recording surface takes 8 units a character and 14 in height.
bool LabelBeside(const DrawOp& label, double x, double y) {
  const double width = 8.0 * label.text.size();
  const bool across = label.x1 == x + 5 || label.x1 == x - 5 - width;
  const bool down = label.y1 == y + 5 || label.y1 == y - 5 - 14;
  return across && down;
}

// The view draws whatever the snapshot's list holds: an object no source
// gives today is drawn as the planets are, under the name its list gives.
TEST_F(RedrawTest, DrawsEveryObjectOfTheList) {
  view.ShowPlanets = 1;
  view.RedrawSky(surface);
  view.Sky.Bodies.push_back(BodyAt("Ceres", BodyKind::DwarfPlanet, ZenithRa(), kNearZenithDec));
  surface.Clear();
  view.DrawSky(surface);
  const HorizontalPosition seen = HorizontalOf(view.Sky, view.Sky.Bodies.back().Drawn);
  const ViewPoint p = ProjectToView(view.View, seen.Altitude, seen.Azimuth);
  const std::vector<DrawOp> label = surface.TextsEqual("Ceres");
  ASSERT_EQ(label.size(), 1u);
  EXPECT_TRUE(LabelBeside(label[0], p.X, p.Y));
  const std::vector<DrawOp> dots = OpsOf(Kind::kPoint, kLightYellow);
  EXPECT_TRUE(std::any_of(dots.begin(), dots.end(), [&](const DrawOp& dot) {
    return dot.penWidth == 5 && dot.x1 == MakeWhole(p.X) && dot.y1 == MakeWhole(p.Y);
  }));
}

// A planet's moon would sit on its planet on the whole sky: the list's true
// moons of Jupiter and Saturn are not drawn, though far from their planet.
TEST_F(RedrawTest, DrawsNoPlanetsMoon) {
  view.ShowPlanets = 1;
  view.RedrawSky(surface);
  SolarSystemObject moon = BodyAt("Titan", BodyKind::PlanetMoon, ZenithRa(), kNearZenithDec);
  moon.Primary = "Saturn";
  view.Sky.Bodies.push_back(moon);
  surface.Clear();
  view.DrawSky(surface);
  EXPECT_FALSE(surface.TextsEqual("Saturn").empty());
  EXPECT_TRUE(surface.TextsEqual("Titan").empty());
}

TEST_F(RedrawTest, BodiesByDayWithLabelsBesideThem) {
  view.ShowPlanets = 1;
  view.TimeBox = "09:00:00";
  view.RedrawSky(surface);

  // The Sun: a 10-pixel dot at the whole point, its label from the fractional one.
  const std::vector<DrawOp> sunLabel = surface.TextsEqual("Sun");
  ASSERT_EQ(sunLabel.size(), 1u);
  const HorizontalPosition sun = HorizontalOf(view.Sky, NamedBody(view.Sky, "Sun").Drawn);
  const ViewPoint p = ProjectToView(view.View, sun.Altitude, sun.Azimuth);
  EXPECT_TRUE(LabelBeside(sunLabel[0], p.X, p.Y)) << sunLabel[0].x1 << "," << sunLabel[0].y1;
  EXPECT_EQ(sunLabel[0].colour, kLightBlue);
  int sunDots = 0;
  for (const DrawOp& dot : OpsOf(Kind::kPoint, kLightYellow)) {
    if (dot.x1 == MakeWhole(p.X) && dot.y1 == MakeWhole(p.Y) && dot.penWidth == 10) ++sunDots;
  }
  EXPECT_EQ(sunDots, 1);

  // Every planet up has a 5-pixel dot at the whole point beside its label.
  for (const SolarSystemObject& planet : view.Sky.Bodies) {
    if (planet.Kind == BodyKind::Sun || planet.Kind == BodyKind::Moon) continue;
    const HorizontalPosition seen = HorizontalOf(view.Sky, planet.Drawn);
    const ViewPoint body = ProjectToView(view.View, seen.Altitude, seen.Azimuth);
    for (const DrawOp& label : surface.TextsEqual(planet.Name)) {
      EXPECT_TRUE(LabelBeside(label, body.X, body.Y)) << planet.Name;
      const std::vector<DrawOp> dots = OpsOf(Kind::kPoint, kLightYellow);
      EXPECT_TRUE(std::any_of(dots.begin(), dots.end(), [&](const DrawOp& dot) {
        return dot.penWidth == 5 && dot.x1 == MakeWhole(body.X) && dot.y1 == MakeWhole(body.Y);
      })) << planet.Name;
    }
  }

  // The Moon is up at an age of 25.97 days: its figure and label at the whole point.
  EXPECT_NEAR(NamedBody(view.Sky, "Moon").AgeDays, 25.97, 0.01);
  const std::vector<DrawOp> moonLabel = surface.TextsEqual("Moon 26");
  ASSERT_EQ(moonLabel.size(), 1u);
  EXPECT_EQ(moonLabel[0].x1, std::floor(moonLabel[0].x1));
  EXPECT_EQ(moonLabel[0].y1, std::floor(moonLabel[0].y1));
  const std::vector<DrawOp> rows = OpsOf(Kind::kLine, kLightYellow);
  // A waning crescent: the cusps' single points are left out.
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[12].y1, moonLabel[0].y1 - 5);
  // Every row lit from the left-hand limb.
  EXPECT_LE(rows[12].x2, moonLabel[0].x1 - 5 - 12);
}

// By the true method the Moon's label and figure take the days since the new
// moon that its card gives, not the age its elongation would make: on
// 2026-02-01 at 18:00 UT the Moon is 13.9 days old, 14.6 by its elongation.
TEST_F(RedrawTest, TheTrueMoonIsLabelledWithTheAgeOfItsCard) {
  std::filesystem::create_symlink(std::filesystem::path(KESTRAVA_DATA_DIR) / "EPHEM.CHB",
                                  dir.Path() / "EPHEM.CHB");
  EphemerisFile ephemeris;
  MainView trueView(store, messages, pointer, &ephemeris);
  state.Method = SkyMethod::True;
  // The fixture's clock is 9 hours ahead of UT.
  trueView.DateBox = "2026-02-02";
  trueView.TimeBox = "03:00:00";
  trueView.ShowPlanets = 1;
  for (int redraw = 0; redraw < 2; ++redraw) {
    surface.Clear();
    trueView.RedrawSky(surface);
    ASSERT_EQ(trueView.Sky.Method, SkyMethod::True);
    const double mjd = trueView.Sky.At.Mjd;
    const double age = LunationAt(mjd, *ephemeris.At(dir.Path(), {mjd, 0}, messages)).AgeDays(mjd);
    EXPECT_NEAR(NamedBody(trueView.Sky, "Moon").AgeDays, age, 1e-9);
    EXPECT_EQ(surface.TextsEqual(MoonLabel(age)).size(), 1u) << MoonLabel(age);
    EXPECT_TRUE(surface.TextsEqual("Moon 15").empty());
    trueView.TimeBox = "03:30:00";
  }
}

TEST_F(RedrawTest, UnreadableMarkFilesAreSkippedWithOneMessageEach) {
  view.ShowStars = view.ShowNebulae = view.ShowMarks = 1;
  view.MarkFileBox = "absent.mrk";
  view.StarTable = {{}, {ZenithRa(), kNearZenithDec, 1, 12}};
  view.RedrawSky(surface);
  view.RedrawSky(surface);
  ASSERT_EQ(messages.All().size(), 2u);
  EXPECT_NE(messages.All()[0].find("NEBULA.MRK"), std::string::npos);
  EXPECT_NE(messages.All()[1].find("absent.mrk"), std::string::npos);
  // The rest of the picture is still drawn.
  EXPECT_EQ(surface.OpsOf(Kind::kPoint).size(), 2u);
  view.MarkFileBox = "other.mrk";
  view.RedrawSky(surface);
  EXPECT_EQ(messages.All().size(), 3u);
}

TEST_F(RedrawTest, MarkFileNamedRelativeToTheWorkingDirectoryOrAbsolute) {
  const double zenith = ZenithRa();
  dir.Write("marks.mrk", ZenithMarkLine(zenith, "Here"));
  std::filesystem::create_directory(dir.Path() / "elsewhere");
  dir.Write("elsewhere/far.mrk", ZenithMarkLine(zenith, "There"));
  view.ShowMarks = 1;
  for (const std::string& name :
       {std::string("marks.mrk"), (dir.Path() / "elsewhere" / "far.mrk").string()}) {
    surface.Clear();
    view.MarkFileBox = name;
    view.RedrawSky(surface);
    const std::vector<DrawOp> marks = OpsOf(Kind::kCircle, kLightMagenta);
    ASSERT_EQ(marks.size(), 1u) << name;
    EXPECT_EQ(marks[0].x1, 600);
    EXPECT_EQ(marks[0].y1, 500);
    // The chart shows the mark file this view shows.
    EXPECT_EQ(state.Display.MarkFileName, name);
  }
  EXPECT_TRUE(messages.All().empty());
}

TEST_F(RedrawTest, AFileOfAnotherKindNamedAsTheMarkFileDrawsNoneOfItsLinesAndIsToldOnce) {
  // A mark-file name climbing out of the working directory to an account
  // list, as a settings file may hold one: its lines are no marks.
  std::filesystem::create_directories(dir.Path() / "work" / "a");
  std::filesystem::create_directory(dir.Path() / "etc");
  dir.Write("etc/passwd",
            "root:x:0:0:root:/root:/bin/bash\n00:00:00:00:00:/nonexistent:/usr/sbin/nologin\n"
            "sync:x:4:65534:sync:/bin:/bin/sync\n");
  ObservingStore awayStore(dir.Path() / "work" / "a");
  awayStore.State() = state;
  MainView away(awayStore, messages, pointer);
  away.DateBox = view.DateBox;
  away.TimeBox = view.TimeBox;
  away.ShowMarks = 1;
  away.MarkFileBox = "../../etc/passwd";
  away.RedrawSky(surface);
  away.RedrawSky(surface);
  EXPECT_TRUE(OpsOf(Kind::kCircle, kLightMagenta).empty());
  EXPECT_TRUE(OpsOf(Kind::kText, kLightBlue).empty());
  ASSERT_EQ(messages.All().size(), 1u);
  EXPECT_EQ(messages.All()[0],
            "Mark file \"../../etc/passwd\" is no mark file: none of its lines gives a place on "
            "the sky (line 1: the hours of right ascension in positions 1-2, \"ro\", are not a "
            "number); nothing of it is drawn");
}

// A repaint between redraws (the telescope moved) draws the mark file the
// chart draws, the one of the last redraw, not a name half typed since.
TEST_F(RedrawTest, ARepaintDrawsTheMarksOfTheLastRedrawNotOfTheBoxBeingTyped) {
  dir.Write("marks.mrk", ZenithMarkLine(ZenithRa(), "Here"));
  view.ShowMarks = 1;
  view.MarkFileBox = "marks.mrk";
  view.RedrawSky(surface);
  view.MarkFileBox = "mar";
  surface.Clear();
  view.MountMoved(surface);
  EXPECT_EQ(OpsOf(Kind::kCircle, kLightMagenta).size(), 1u);
  EXPECT_TRUE(messages.All().empty());
}

// At 33.9 S the south celestial pole stands 33.9 degrees up due south: in
// the whole sky, below the centre at (90 - 33.9) / 90 of the radius, whatever
// the hour; the north pole's neighbourhood is not drawn.
TEST_F(RedrawTest, TheSouthernSkyTurnsAboutTheSouthPole) {
  state.Place.Latitude = -33.9;
  state.Place.Longitude = 151.2;
  dir.Write("marks.mrk",
            "00 00 00 -89 59 SouthPole\n12 00 00 -89 59 AlsoPole\n"
            "06 00 00 +89 59 NorthPole\n");
  view.MarkFileBox = "marks.mrk";
  view.ShowMarks = 1;
  for (const char* time : {"21:00:00", "03:00:00", "09:00:00"}) {
    surface.Clear();
    view.TimeBox = time;
    view.RedrawSky(surface);
    const std::vector<DrawOp> marks = OpsOf(Kind::kCircle, 13);
    ASSERT_EQ(marks.size(), 2u) << time;
    for (const DrawOp& mark : marks) {
      EXPECT_NEAR(mark.x1, 600, 1) << time;
      EXPECT_NEAR(mark.y1, 500 + (90 - 33.9) / 90 * 400, 1) << time;
    }
    EXPECT_TRUE(surface.TextsEqual("NorthPole").empty());
  }
  EXPECT_TRUE(messages.All().empty());
}

// The equator and both poles are places too: every layer draws at finite
// points, and a press opens the chart at a finite position.
TEST_F(RedrawTest, TheEquatorAndThePolesDrawAFiniteSky) {
  view.ShowStars = view.ShowConstellations = view.ShowPlanets = view.ShowGrid = 1;
  view.StarTable = {{}, {83.8, -5.4, 1, 12}, {37.95, 89.26, 2, 7}, {317.2, -88.96, 5, 7}};
  for (const double latitude : {0.0, 90.0, -90.0}) {
    SCOPED_TRACE(latitude);
    state.Place.Latitude = latitude;
    for (const ViewState& state : {ViewState{}, ViewState{1, 600, 0, 900, 0, 0}}) {
      surface.Clear();
      view.View = state;
      view.RedrawSky(surface);
      for (const DrawOp& op : surface.Ops()) {
        ASSERT_TRUE(std::isfinite(op.x1) && std::isfinite(op.y1) && std::isfinite(op.x2) &&
                    std::isfinite(op.y2));
      }
      const ChartCentre centre = ChartCentreAt(view.View, 600, 300, latitude, 100);
      EXPECT_TRUE(std::isfinite(centre.Ra) && std::isfinite(centre.Dec));
      EXPECT_LE(std::fabs(centre.Dec), 90.0 + 1e-9);
    }
  }
  EXPECT_TRUE(messages.All().empty());
}

}  // namespace
}  // namespace kestrava

namespace kestrava {
namespace {

// The shipped nebulae on a summer night, with the bodies: a sky crowded with
// labels (M6 by M7, the Lagoon by the Trifid), none of which may cover another.
TEST_F(RedrawTest, NoLabelCoversAnotherInACrowdedSky) {
  std::filesystem::copy_file(std::filesystem::path(KESTRAVA_DATA_DIR) / "NEBULA.MRK",
                             dir.Path() / "NEBULA.MRK");
  view.ShowNebulae = 1;
  view.ShowPlanets = 1;
  view.DateBox = "2026-08-10";
  view.TimeBox = "03:30:00";
  view.RedrawSky(surface);
  // Past the compass letters of the backdrop, one character each.
  const std::vector<PlacedLabel> labels = LabelsDrawn(surface, 1);
  ASSERT_GT(labels.size(), 20u);
  ExpectNoTwoOverlap(labels);
}

}  // namespace
}  // namespace kestrava

namespace kestrava {
namespace {

// The shipped names over Santiago at 00:30 on a January night (12:30 on the
// view's clock, 9 hours ahead of UT) with the bodies, whole sky and zoomed
// south: no label covers another, every name stays on the disc, off the
// compass, and on the surface, and the bodies keep their labels.
TEST_F(RedrawTest, NamesNeitherCoverEachOtherNorLeaveTheDisc) {
  const std::filesystem::path data(KESTRAVA_DATA_DIR);
  view.NameTables =
      ChooseSkyNames(LoadNamedStars(data / kStarNameFileName, messages),
                     LoadDeepSkyObjects(data / kDeepSkyFileName, messages),
                     LoadConstellationNames(data / kConstellationNameFileName, messages),
                     LoadConstellationLines(data / kMilkyWayFileName, messages));
  view.ShowPlanets = 1;
  state.Place.Longitude = -70.65;
  state.Place.Latitude = -33.45;
  view.DateBox = "2027-01-16";
  view.TimeBox = "12:30:00";
  for (const ViewState& shown : {ViewState{}, ViewState{1, 600, 0, 900, 0, 0}}) {
    SCOPED_TRACE(shown.ZoomMode);
    surface.Clear();
    view.View = shown;
    view.RedrawSky(surface);
    const std::vector<PlacedLabel> labels = LabelsDrawn(surface, 1);
    ExpectNoTwoOverlap(labels);
    std::set<std::string> texts;
    for (const PlacedLabel& label : labels) {
      texts.insert(label.text);
      if (label.colour == kLightBlue) continue;  // a body's, placed as it always was
      for (const double x : {label.x, label.x + label.width}) {
        for (const double y : {label.y, label.y + label.height}) {
          EXPECT_TRUE(x >= 0 && x <= kSkySurfaceSize.width && y >= 0 && y <= kSkySurfaceSize.height)
              << label.text;
          EXPECT_LT(std::hypot(x - shown.ViewCentreX, y - shown.ViewCentreY), shown.ViewRadius)
              << label.text;
        }
      }
    }
    for (const char* name : {"Jupiter", "Canopus", "Achernar"})
      EXPECT_EQ(texts.count(name), 1u) << name;
    EXPECT_GT(texts.size(), 25u);
  }
  EXPECT_TRUE(messages.All().empty());
}

}  // namespace
}  // namespace kestrava
