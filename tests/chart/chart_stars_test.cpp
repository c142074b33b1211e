// Star layers of the chart: passes across 0 h, edges, the zone index strips,
// pen widths and colours.
#include "chart/chart_stars.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "apparent_reference.h"
#include "astro/compute_sky.h"
#include "astro/ephemeris_file.h"
#include "chart_fixture.h"
#include "common/named_body.h"
#include "common/palette.h"
#include "sky_reference.h"

namespace kestrava {
namespace {

// x where a right ascension lies on a chart whose left edge is `left`.
double TrueX(const ChartFrame& frame, double ra) {
  return std::floor((frame.ChartLeftRa - ra) * frame.ChartScale + 0.5);
}

TEST_F(ChartTest, ChartsAcrossZeroHoursPlaceStarsOnBothSidesAtTheirTruePlaces) {
  WriteStar2({{1, 10, 3, 2}, {50, 10, 3, 2}, {300, 10, 3, 2}, {359, 10, 3, 2}});
  struct Case {
    double centreRa;  // 0h10.0m and 23h50.0m
    int passes;
  } cases[] = {{2.5, 2}, {357.5, 2}};
  for (const Case& c : cases) {
    OpenAt(c.centreRa, 10);
    const ChartFrame& frame = view.Frame;
    EXPECT_NEAR(frame.ChartLeftRa - frame.ChartRightRa, 40.0 / 55 * 70, 1e-9);
    EXPECT_EQ(static_cast<int>(ChartPasses(frame).size()), c.passes);
    ASSERT_EQ(view.PlottedStarCount(), 2) << c.centreRa;
    // Each star sits where its right ascension, counted on from the centre's
    // side of 0 h, puts it; a smaller one lies right of the centre.
    for (const PlottedStar& star : view.PlottedStars) {
      const bool east = star.Ra < 180;
      const double unwrapped =
          c.centreRa > 180 ? (east ? star.Ra + 360 : star.Ra) : (east ? star.Ra : star.Ra - 360);
      EXPECT_EQ(star.X, TrueX(frame, unwrapped)) << c.centreRa << " " << star.Ra;
      EXPECT_EQ(star.X > 3500, unwrapped < c.centreRa) << c.centreRa << " " << star.Ra;
    }
  }
}

TEST(ChartPasses, SplitAtZeroHours) {
  const ChartFrame inside = MakeChartFrame(76.825, 0, 40);
  ASSERT_EQ(ChartPasses(inside).size(), 1u);

  const ChartFrame crossingRight = MakeChartFrame(2.5, 0, 40);
  const std::vector<ChartFrame> right = ChartPasses(crossingRight);
  ASSERT_EQ(right.size(), 2u);
  EXPECT_EQ(right[0].ChartRightRa, 0);
  EXPECT_EQ(right[0].ChartLeftRa, crossingRight.ChartLeftRa);
  EXPECT_EQ(right[1].ChartRightRa, crossingRight.ChartRightRa + 360);
  EXPECT_EQ(right[1].ChartLeftRa, crossingRight.ChartLeftRa + 360);

  const ChartFrame crossingLeft = MakeChartFrame(357.5, 0, 40);
  const std::vector<ChartFrame> left = ChartPasses(crossingLeft);
  ASSERT_EQ(left.size(), 2u);
  EXPECT_EQ(left[0].ChartRightRa, crossingLeft.ChartRightRa);
  EXPECT_EQ(left[1].ChartRightRa, 0);
  EXPECT_EQ(left[1].ChartLeftRa, crossingLeft.ChartLeftRa - 360);
}

TEST_F(ChartTest, AWideFieldNearThePoleLeavesTheBandBeyondItEmpty) {
  WriteStar2({{120, 89.9f, 3, 2}, {120, 55.5f, 3, 2}, {120, 54.9f, 3, 2}});
  OpenAt(120, 80, 50);
  EXPECT_DOUBLE_EQ(view.Frame.ChartTopDec, 105);
  EXPECT_FLOAT_EQ(view.Frame.ChartScale, 110);
  ASSERT_EQ(view.PlottedStarCount(), 2);
  EXPECT_EQ(view.PlottedStars[0].Y, std::floor((105 - 89.9f) * 110.0 + 0.5));
  EXPECT_GT(view.PlottedStars[0].Y, (105 - 90) * 110);
  EXPECT_EQ(view.PlottedStars[1].Y, 5445);
}

TEST_F(ChartTest, TheTrueSkyDrawsEveryStarWhosePlaceOfDateFallsInTheField) {
  // A grid of stars every half degree around the field 57.5..92.5 by
  // -3.75..23.75; the sky of 2026, 26 years of precession from the catalogue.
  std::vector<TestStar> grid;
  for (float ra = 52.3f; ra <= 98; ra += 0.5f) {
    for (float dec = -8; dec <= 28; dec += 0.5f) grid.push_back({ra, dec, 3, 2});
  }
  WriteStar2(grid);
  EphemerisFile ephemeris;
  sky = ComputeSkySnapshot(SkyMethod::True, {61394.5, 0}, {135, 35, 0},
                           ephemeris.In(KESTRAVA_DATA_DIR, messages));
  ASSERT_TRUE(sky.Catalogue.OfDate());
  OpenAt(75, 10, kExactField);
  int inside = 0, movedIn = 0;
  for (const TestStar& star : grid) {
    const DrawnPlace p = sky.Catalogue.Drawn({star.Ra, star.Dec});
    if (p.Ra >= 57.5 && p.Ra <= 92.5 && p.Dec >= -3.75 && p.Dec <= 23.75) {
      ++inside;
      if (star.Ra < 57.5 || star.Ra > 92.5 || star.Dec < -3.75 || star.Dec > 23.75) ++movedIn;
    }
  }
  EXPECT_GT(movedIn, 0) << "stars of the field's edges of date lie outside it in J2000";
  EXPECT_EQ(view.PlottedStarCount(), inside);
  EXPECT_TRUE(view.PlottedFrame.OfDate());
  for (const PlottedStar& star : view.PlottedStars) {
    const DrawnPlace p = view.PlottedFrame.Drawn({star.Ra, star.Dec});
    EXPECT_TRUE(p.Ra >= 57.5 && p.Ra <= 92.5 && p.Dec >= -3.75 && p.Dec <= 23.75)
        << p.Ra << " " << p.Dec;
  }
}

// Stars chosen on a grid of apparent places of date around a chart's edges,
// taken back to the catalogue by ERFA, drawn by the true method on the sky of
// 2026 December 20: every star whose place of date (ERFA) falls on the chart
// is drawn exactly once, at that place, and no other, though 27 years of
// precession carry many across the edges or across 0 h.
TEST_F(ChartTest, TheTrueSkyDrawsEachStarOfTheFieldOnceAcrossZeroHoursAndNearThePole) {
  constexpr double kMjd = 61394.75;
  const ErfaApparentSky erfa(kMjd);
  EphemerisFile ephemeris;
  sky = ComputeSkySnapshot(SkyMethod::True, {kMjd, 0}, {135, 35, 0},
                           ephemeris.In(KESTRAVA_DATA_DIR, messages));
  ASSERT_TRUE(sky.Catalogue.OfDate());
  // The centres are places of date, as the chart draws.
  view.CentreOfDate = true;
  struct Case {
    double centreRa, centreDec, field;
    std::vector<double> decs;  // rows of the grid besides those about the top and bottom edges
  } cases[] = {
      {2.5, 10, 40, {-9.6, 10, 29.6}},       // 0 h right of the centre
      {357.5, -20, 40, {-39.6, -20, -0.4}},  // 0 h left of the centre
      {0.25, 0, 10, {-4.4, -1, 0, 1, 4.4}},  // 0 h by the centre, where the shift is greatest
      {120, 80, 40, {61, 75, 85, 89, 89.5, 89.8, 89.9, 89.95}},  // the pole on the chart
      {200, 55, 50, {31, 55, 79}},  // the edges of a wide field away from 0 h
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.centreRa) + " " + std::to_string(c.centreDec));
    const double halfWidth = c.field / 55 * 70 / 2;
    const double left = c.centreRa + halfWidth, right = c.centreRa - halfWidth;
    const double top = c.centreDec + c.field / 2, bottom = c.centreDec - c.field / 2;
    const double scale = 5500 / c.field;
    std::vector<double> decs = c.decs;
    for (double edge : {top, bottom}) {
      for (double off : {-0.3, -0.05, 0.05, 0.3}) {
        if (std::fabs(edge + off) < 89.7) decs.push_back(edge + off);
      }
    }
    // The right ascension counted on from the right edge, so that the chart
    // holds right .. left.
    auto unwrapped = [right](double ra) { return right + std::fmod(ra - right + 720, 360); };
    std::vector<TestStar> stars;
    const double step = c.field / 200;
    for (double ra = right - 0.6 + step / 7; ra < left + 0.6; ra += step) {
      for (double dec : decs) {
        const SkyPosition j2000 = erfa.CatalogueOf({std::fmod(ra + 360, 360), dec});
        stars.push_back({static_cast<float>(j2000.Ra), static_cast<float>(j2000.Dec), 3, 2});
      }
    }
    std::sort(stars.begin(), stars.end(),
              [](const TestStar& a, const TestStar& b) { return a.Ra < b.Ra; });
    WriteStar2(stars);
    struct Expected {
      SkyPosition place;
      double x, y;
    };
    std::vector<Expected> expected;
    int movedIn = 0, acrossZero = 0;
    for (const TestStar& star : stars) {
      const SkyPosition p = erfa.OfDate({star.Ra, star.Dec});
      const double ra = unwrapped(p.Ra);
      // The grid keeps clear of the edges by far more than the step's error.
      for (double gap : {ra - right, ra - left, p.Dec - top, p.Dec - bottom}) {
        ASSERT_GT(std::fabs(gap), 1e-5) << p.Ra << " " << p.Dec;
      }
      if (!(ra <= left && p.Dec <= top && p.Dec >= bottom)) continue;
      expected.push_back(
          {p, std::floor((left - ra) * scale + 0.5), std::floor((top - p.Dec) * scale + 0.5)});
      const double catalogueRa = unwrapped(star.Ra);
      if (catalogueRa > left || star.Dec > top || star.Dec < bottom) ++movedIn;
      if ((star.Ra < 180) != (p.Ra < 180) && std::fabs(star.Dec) < 80) ++acrossZero;
    }
    EXPECT_GT(movedIn, 0) << "no star of the chart's edges of date lies outside it in J2000";
    if (left > 360 || right < 0) {
      EXPECT_GT(acrossZero, 0) << "no star crosses 0 h";
    }

    OpenAt(c.centreRa, c.centreDec, c.field);
    EXPECT_EQ(view.PlottedStars.size(), expected.size());
    const std::vector<DrawOp> dots = Dots();
    ASSERT_EQ(dots.size(), view.PlottedStars.size());
    // Each expected star is the one drawn within a unit of its place, where
    // the chart's frame takes its catalogue place to ERFA's.
    std::multimap<std::pair<int, int>, size_t> atPoint;
    for (size_t i = 0; i < view.PlottedStars.size(); ++i) {
      const PlottedStar& star = view.PlottedStars[i];
      EXPECT_EQ(dots[i].x1, star.X);
      EXPECT_EQ(dots[i].y1, star.Y);
      atPoint.emplace(std::pair(star.X, star.Y), i);
    }
    for (const Expected& e : expected) {
      int found = 0;
      for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
          const auto [first, last] =
              atPoint.equal_range({static_cast<int>(e.x) + dx, static_cast<int>(e.y) + dy});
          for (auto it = first; it != last; ++it) {
            const PlottedStar& star = view.PlottedStars[it->second];
            const DrawnPlace drawn = view.PlottedFrame.Drawn({star.Ra, star.Dec});
            if (Separation(e.place, {drawn.Ra, drawn.Dec}) < 1e-5) ++found;
          }
        }
      }
      EXPECT_EQ(found, 1) << e.place.Ra << " " << e.place.Dec;
    }
  }
  EXPECT_TRUE(messages.All().empty());
}

TEST_F(ChartTest, StarsOnTheEdgesAreDrawnAndRecorded) {
  WriteStar2({{57.49f, 10, 3, 2},
              {57.5f, 10, 3, 2},
              {75, -3.76f, 3, 2},
              {75, -3.75f, 3, 2},
              {75, 23.75f, 3, 2},
              {75, 23.76f, 3, 2},
              {92.5f, 10, 3, 2},
              {92.51f, 10, 3, 2}});
  OpenAt(75, 10, kExactField);
  ASSERT_EQ(view.PlottedStarCount(), 4);
  const int expected[][2] = {{7000, 2750}, {3500, 5500}, {3500, 0}, {0, 2750}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(view.PlottedStars[i].X, expected[i][0]) << i;
    EXPECT_EQ(view.PlottedStars[i].Y, expected[i][1]) << i;
    EXPECT_EQ(Dots()[i].x1, expected[i][0]);
    EXPECT_EQ(Dots()[i].y1, expected[i][1]);
  }
}

TEST_F(ChartTest, AFieldOfTenDegreesReadsOnlyTheBrightFileAtTheWideWidths) {
  WriteStarFiles({{75, 10, 3, 2}}, {{75.5f, 10.5f, 8.2f, 5}});
  OpenAt(75, 10, 10);
  EXPECT_EQ(view.LastRedrawRecordsRead.Star3, 0);
  ASSERT_EQ(Dots().size(), 1u);
  EXPECT_EQ(Dots()[0].penWidth, 8 - 3);

  Redraw(9.6);
  EXPECT_EQ(view.LastRedrawRecordsRead.Star3, 1);
  ASSERT_EQ(Dots().size(), 2u);
  EXPECT_EQ(Dots()[0].penWidth, 11 - 3);
  EXPECT_EQ(Dots()[1].penWidth, 11 - 8);
  EXPECT_NEAR(view.PlottedStars[1].Ra, 75.5, 1e-9);
  EXPECT_NEAR(view.PlottedStars[1].StarInfo, 8.205f, 1e-3);
  EXPECT_EQ(view.PlottedStars[1].ColourCode, 5);
}

TEST_F(ChartTest, PenWidthsAndColoursStayDrawable) {
  // Magnitudes 8 and 9 at a wide field would give widths 0 and -1; codes
  // outside the palette draw light grey after rounding to a whole number.
  WriteStar2({{74, 10, 8, 2.4f}, {75, 10, 9, 15.6f}, {76, 10, -1, 20}, {77, 10, 0.4f, 4.6f}});
  OpenAt(75, 10, 40);
  const std::vector<DrawOp> dots = Dots();
  ASSERT_EQ(dots.size(), 4u);
  // Drawing order is by right ascension, the first dot being the one at 74.
  struct Expect {
    int width;
    int colour;
  } expect[] = {{1, 2}, {1, 7}, {9, 7}, {8, 5}};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(dots[i].penWidth, expect[i].width) << i;
    EXPECT_EQ(dots[i].colour, expect[i].colour) << i;
  }
}

TEST_F(ChartTest, BlackAndWhiteStarsAreGreyButKeepTheirClass) {
  WriteStar2({{75, 10, 5.4f, 3}});
  state.Display.Colour = false;
  OpenAt(75, 10);
  EXPECT_FALSE(view.Colour);
  ASSERT_EQ(Dots().size(), 1u);
  EXPECT_EQ(Dots()[0].colour, kLightGrey);
  view.Press(2, 0, view.PlottedStars[0].X, view.PlottedStars[0].Y, sky, surface);
  EXPECT_EQ(view.StarMagnitudeLabel, "5.4 F");

  view.ClickColour();
  Redraw(40);
  EXPECT_EQ(Dots()[0].colour, kCyan);
}

TEST_F(ChartTest, AnEmptyFieldRecordsNoStars) {
  WriteStarFiles({{10, 10, 3, 2}, {200, 10, 3, 2}}, {{10.5f, 10.5f, 8.5f, 5}});
  OpenAt(100, -30, 5);
  EXPECT_EQ(view.PlottedStarCount(), 0);
  EXPECT_TRUE(Dots().empty());
  EXPECT_TRUE(messages.All().empty());
}

// A pass only reads its strip: from the first record of the right edge's
// degree to the first record beyond the left edge, or to the end record.
TEST_F(ChartTest, PassesReadOnlyTheirStrip) {
  const std::vector<TestStar> stars = {{0.5f, 0, 3, 2},   {1.5f, 0, 3, 2},  {10, 0, 3, 2},
                                       {100, 0, 3, 2},    {200, 0, 3, 2},   {358.2f, 0, 3, 2},
                                       {358.9f, 0, 3, 2}, {359.5f, 0, 3, 2}};
  WriteStarFiles(stars, stars);
  // 23h59.0m at 1.7 degrees: 358.67 .. 360.83, then 0 .. 0.83.
  OpenAt(359.75, 0, 1.7);
  EXPECT_EQ(view.Star2EndRecord, 9);
  // First pass: records 6 (358.2, right of the edge), 7, 8, then the end.
  // Second pass: record 1, then record 2 lies beyond 0.83.
  EXPECT_EQ(view.LastRedrawRecordsRead.Star2, 3 + 2);
  EXPECT_EQ(view.LastRedrawRecordsRead.Star3, 3 + 2);
  EXPECT_EQ(view.PlottedStarCount(), 2 * 3);

  OpenAt(100, 0, 5);
  // Record 4 (100) and record 5, which ends the pass.
  EXPECT_EQ(view.LastRedrawRecordsRead.Star2, 2);
  EXPECT_EQ(view.LastRedrawRecordsRead.Star3, 2);
}

TEST_F(ChartTest, EveryDrawnStarStaysIdentifiable) {
  std::vector<TestStar> crowd;
  for (int i = 0; i < 1500; ++i) crowd.push_back({70 + i * 0.005f, 10, 5, 2});
  WriteStar2(crowd);
  OpenAt(75, 10, 20);
  EXPECT_EQ(view.PlottedStarCount(), 1500);
  EXPECT_EQ(Dots().size(), 1500u);
}

TEST_F(ChartTest, AMissingStarFileIsToldOncePerOpening) {
  WriteStar2({{75, 10, 3, 2}});
  OpenAt(75, 10);
  EXPECT_TRUE(messages.All().empty());
  Redraw(5);  // the faint file is wanted now
  Redraw(5);
  view.ZoomIn(sky, surface);
  ASSERT_EQ(messages.All().size(), 1u);
  EXPECT_NE(messages.All()[0].find("STAR3.BIN"), std::string::npos);
  EXPECT_EQ(view.PlottedStarCount(), 1);

  OpenAt(75, 10, 5);
  EXPECT_EQ(messages.All().size(), 2u);
}

TEST_F(ChartTest, AChartWithoutStarFilesStillDrawsItsOtherLayers) {
  state.Display.ShowPlanets = 1;
  sky.Bodies = {BodyAt("Mars", BodyKind::Planet, 75, 10)};
  OpenAt(75, 10);
  ASSERT_EQ(messages.All().size(), 1u);
  EXPECT_NE(messages.All()[0].find("STAR2.BIN"), std::string::npos);
  EXPECT_EQ(surface.TextsEqual("Mars").size(), 1u);
}

TEST_F(ChartTest, AnUnsortedFileIsToldOnceAtOpening) {
  WriteStar2({{75, 10, 3, 2}, {74, 10, 3, 2}});
  WriteStar3({});
  OpenAt(75, 10);
  Redraw(40);
  ASSERT_EQ(messages.All().size(), 1u);
  EXPECT_NE(messages.All()[0].find("order"), std::string::npos);
}

TEST_F(ChartTest, ShippedFaintFileIsReadOnlyAcrossTheChartsStrip) {
  const std::filesystem::path data = KESTRAVA_DATA_DIR;
  ChartView shipped(state, messages, busy, data);
  shipped.Projection = ChartProjection::Classic;
  shipped.Open({305, 40}, sky, surface);  // 20h20m
  shipped.FieldHeight = 9.6;
  shipped.RedrawChart(sky, surface);
  const std::int64_t records = shipped.Star3EndRecord - 1;
  EXPECT_GT(records, 50000);
  EXPECT_GT(shipped.LastRedrawRecordsRead.Star3, 0);
  EXPECT_LT(shipped.LastRedrawRecordsRead.Star3, records / 20);
  // Exactly the strip between the right edge's degree and the left edge.
  const auto& zones = shipped.Star3ZoneStart;
  const auto right = static_cast<size_t>(shipped.Frame.ChartRightRa);
  const auto left = static_cast<size_t>(shipped.Frame.ChartLeftRa);
  EXPECT_GE(shipped.LastRedrawRecordsRead.Star3, zones[left] - zones[right]);
  EXPECT_LE(shipped.LastRedrawRecordsRead.Star3, zones[left + 1] - zones[right] + 1);
  EXPECT_GT(shipped.PlottedStarCount(), 200);
  EXPECT_TRUE(messages.All().empty());
}

}  // namespace
}  // namespace kestrava
