// The stars of a true chart found through the sky index are exactly those a
// scan of the whole star file puts on the chart, at the poles as elsewhere.
#include "chart/true_chart_stars.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "apparent_reference.h"
#include "astro/compute_sky.h"
#include "astro/ephemeris_file.h"
#include "catalog/sky_star_index.h"
#include "catalog/star_file_bytes.h"
#include "catalog/star_files.h"
#include "chart/chart_frame.h"
#include "chart/gnomonic_chart.h"
#include "chart_fixture.h"
#include "common/palette.h"
#include "common/recording_surface.h"

namespace kestrava {
namespace {

constexpr double kAllStars = std::numeric_limits<double>::infinity();

using StarKey = std::tuple<double, double, double, double>;

bool OnTrueChart(const GnomonicChart& chart, const ChartStar& star) {
  const auto p = SkyToChart(chart, {star.Ra, star.Dec});
  return p && OnChart(p->X, p->Y);
}

std::vector<StarKey> Sorted(std::vector<StarKey> keys) {
  std::sort(keys.begin(), keys.end());
  return keys;
}

TEST(TrueChartStars, EveryStarOfTheFieldIsSelectedAtThePolesAndElsewhere) {
  struct File {
    const char* name;
    int recordSize;
  };
  const std::vector<SkyPosition> centres = {{0, 90},        {37.95, 89.26}, {0, -90},
                                            {10.68, 41.27}, {359.9, 60},    {305, 40}};
  for (const File file :
       {File{kStar2FileName, kStar2RecordSize}, File{kStar3FileName, kStar3RecordSize}}) {
    const std::filesystem::path path = std::filesystem::path(KESTRAVA_DATA_DIR) / file.name;
    const SkyStarIndex index = SkyStarIndex::Build(path, file.recordSize);
    std::vector<ChartStar> all;
    StarFileReader reader(path, file.recordSize);
    for (ChartStar star; reader.Next(star);) all.push_back(star);
    std::vector<size_t> faintCounts;
    for (const SkyPosition& centre : centres) {
      for (double field : {1.7, 9.6}) {
        SCOPED_TRACE(std::string(file.name) + " at " + std::to_string(centre.Ra) + " " +
                     std::to_string(centre.Dec) + " field " + std::to_string(field));
        const GnomonicChart chart = MakeGnomonicChart(centre, field);
        std::vector<ChartStar> selected;
        index.Select({centre.Ra, centre.Dec, ChartFieldRadius(chart)}, selected);
        std::vector<StarKey> drawn;
        for (const ChartStar& s : selected) {
          if (OnTrueChart(chart, s)) drawn.emplace_back(s.Ra, s.Dec, s.Magnitude, s.ColourCode);
        }
        std::vector<StarKey> scanned;
        for (const ChartStar& s : all) {
          if (OnTrueChart(chart, s)) scanned.emplace_back(s.Ra, s.Dec, s.Magnitude, s.ColourCode);
        }
        EXPECT_EQ(Sorted(drawn), Sorted(scanned));
        // Each star read is one of the chart's or near it: the chart's circle
        // holds about 1.6 times its rectangle.
        EXPECT_LE(selected.size(), 2 * drawn.size() + 10);
        if (file.recordSize == kStar3RecordSize && field == 9.6)
          faintCounts.push_back(drawn.size());
      }
    }
    // The old grid drew 7 faint stars around Polaris where M31's field had
    // hundreds: the poles now hold as many as equal fields elsewhere.
    if (file.recordSize == kStar3RecordSize) {
      ASSERT_EQ(faintCounts.size(), centres.size());
      for (int pole = 0; pole < 3; ++pole) EXPECT_GT(faintCounts[pole], faintCounts[3] * 3 / 4);
    }
  }
}

TEST(TrueChartStars, APolarChartDrawsItsStarsAroundThePoleAtTheirPlacesInOnePass) {
  TempDir dir;
  // The pole, stars 4 degrees from it at 0 h, 6 h, 12 h and 23h59m, one too
  // far out for the chart and one on the other side of the sky.
  const auto file = dir.Write("STAR2.BIN", Star2Bytes({{0, 90, 2, 1},
                                                       {0, 86, 3, 2},
                                                       {90, 86, 4, 3},
                                                       {180, 86, 5, 4},
                                                       {359.75f, 86, 6, 5},
                                                       {45, 80, 3, 7},
                                                       {100, -30, 3, 7}}));
  const SkyStarIndex index = SkyStarIndex::Build(file, kStar2RecordSize);
  const GnomonicChart chart = MakeGnomonicChart({0, 90}, 9.6);
  RecordingSurface surface(SurfaceSize{7000, 5500});
  std::vector<PlottedStar> plotted;
  TrueStarScratch scratch;
  const StarPassResult result = PlotTrueChartStars(
      index, TrueChartProjector(chart, CatalogueFrame()), kAllStars, {11, true}, surface, plotted, scratch);
  EXPECT_TRUE(result.Opened);
  ASSERT_EQ(plotted.size(), 5u);
  const std::vector<DrawOp> dots = surface.OpsOf(DrawOp::Kind::kPoint);
  ASSERT_EQ(dots.size(), 5u);
  for (size_t i = 0; i < plotted.size(); ++i) {
    const PlottedStar& star = plotted[i];
    // Where ERFA puts the star on the plane, in drawing units made whole.
    double xi = 0;
    double eta = 0;
    ASSERT_EQ(eraTpxes(star.Ra * ERFA_DD2R, star.Dec * ERFA_DD2R, 0, ERFA_DPI / 2, &xi, &eta), 0);
    const double units = chart.Scale / ERFA_DD2R;
    EXPECT_EQ(star.X, std::floor(kChartCentreX - xi * units + 0.5)) << star.Ra;
    EXPECT_EQ(star.Y, std::floor(kChartCentreY - eta * units + 0.5)) << star.Ra;
    EXPECT_EQ(dots[i].x1, star.X);
    EXPECT_EQ(dots[i].y1, star.Y);
    // 11 pixels at magnitude 0, one less per magnitude, in the class's colour.
    EXPECT_EQ(dots[i].penWidth, 11 - static_cast<int>(std::floor(star.StarInfo + 0.5)));
    EXPECT_EQ(dots[i].colour, star.ColourCode);
  }
  // 0 h and 23h59m lie side by side below the pole, 0.25 degrees of right
  // ascension 4 degrees from the pole apart (10 units, the later one west, to
  // the right), 12 h above it: no seam.
  auto at = [&](double ra) {
    return *std::find_if(plotted.begin(), plotted.end(),
                         [ra](const PlottedStar& s) { return std::abs(s.Ra - ra) < 0.01; });
  };
  EXPECT_NEAR(at(359.75).X - at(0).X, std::tan(4 * ERFA_DD2R) * 0.25 * chart.Scale, 1);
  EXPECT_NEAR(at(359.75).Y, at(0).Y, 1);
  EXPECT_GT(at(0).Y, kChartCentreY);
  EXPECT_LT(at(180).Y, kChartCentreY);
  EXPECT_EQ(at(0).X, kChartCentreX);
}

// Stars placed on the surface about its edges and corners at their apparent
// places of date, taken back to the catalogue by ERFA, on the sky of 2026
// December 20: every star whose place of date (ERFA) projects onto the
// surface is drawn once and no other. The catalogue place under the centre
// lies a third of a degree from it at 0 h and the pole's motion away near
// the pole, so a field chosen about the centre as drawn misses corners.
TEST(TrueChartStars, TheTrueSkyDrawsEveryStarWhosePlaceOfDateFallsInTheField) {
  constexpr double kMjd = 61394.75;
  const ErfaApparentSky erfa(kMjd);
  EphemerisFile ephemeris;
  CollectedMessages messages;
  const SkySnapshot sky = ComputeSkySnapshot(SkyMethod::True, {kMjd, 0}, {135, 35, 0},
                                             ephemeris.In(KESTRAVA_DATA_DIR, messages));
  ASSERT_TRUE(sky.Catalogue.OfDate());
  struct Case {
    SkyPosition centre;
    double field;
  } cases[] = {{{0, 89.9}, 9.6}, {{0, 0}, 1.7}, {{0, 0}, 40}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.centre.Ra) + " " + std::to_string(c.centre.Dec) + " field " +
                 std::to_string(c.field));
    const double unitsPerRadian = 2750 / std::tan(c.field / 2 * ERFA_DD2R);
    // Points of the surface along its edges, 2.3 and 20.3 units outside and
    // 2.7 and 20.7 inside, corners included, and a few within.
    std::vector<ViewPoint> points;
    for (double t : {0.0, 0.02, 0.25, 0.5, 0.75, 0.98, 1.0}) {
      for (double off : {-20.3, -2.3, 2.7, 20.7}) {
        points.push_back({off, t * 5500});
        points.push_back({7000 - off, t * 5500});
        points.push_back({t * 7000, off});
        points.push_back({t * 7000, 5500 - off});
      }
    }
    for (double offX : {-2.3, 2.7}) {
      for (double offY : {-2.3, 2.7}) {
        for (const ViewPoint corner :
             {ViewPoint{0, 0}, ViewPoint{7000, 0}, ViewPoint{0, 5500}, ViewPoint{7000, 5500}}) {
          points.push_back(
              {corner.X == 0 ? offX : 7000 - offX, corner.Y == 0 ? offY : 5500 - offY});
        }
      }
    }
    for (double x = 1000; x < 7000; x += 2500) {
      for (double y = 750; y < 5500; y += 2000) points.push_back({x, y});
    }
    std::vector<TestStar> stars;
    for (const ViewPoint& point : points) {
      double ra = 0, dec = 0;
      eraTpsts((3500 - point.X) / unitsPerRadian, (2750 - point.Y) / unitsPerRadian,
               c.centre.Ra * ERFA_DD2R, c.centre.Dec * ERFA_DD2R, &ra, &dec);
      const SkyPosition j2000 = erfa.CatalogueOf({eraAnp(ra) * ERFA_DR2D, dec * ERFA_DR2D});
      stars.push_back({static_cast<float>(j2000.Ra), static_cast<float>(j2000.Dec), 3, 2});
    }
    std::sort(stars.begin(), stars.end(),
              [](const TestStar& a, const TestStar& b) { return a.Ra < b.Ra; });
    // Where ERFA's place of date of each stored star falls, made whole.
    std::vector<std::pair<int, int>> expected;
    for (const TestStar& star : stars) {
      const SkyPosition p = erfa.OfDate({star.Ra, star.Dec});
      double xi = 0, eta = 0;
      ASSERT_EQ(eraTpxes(p.Ra * ERFA_DD2R, p.Dec * ERFA_DD2R, c.centre.Ra * ERFA_DD2R,
                         c.centre.Dec * ERFA_DD2R, &xi, &eta),
                0);
      const double x = 3500 - xi * unitsPerRadian, y = 2750 - eta * unitsPerRadian;
      // Far from where rounding decides the edges.
      for (double gap : {x + 0.5, x - 7000.5, y + 0.5, y - 5500.5}) ASSERT_GT(std::fabs(gap), 0.05);
      const double wx = std::floor(x + 0.5), wy = std::floor(y + 0.5);
      if (wx >= 0 && wx <= 7000 && wy >= 0 && wy <= 5500) expected.emplace_back(wx, wy);
    }
    ASSERT_GT(expected.size(), points.size() / 3);

    TempDir dir;
    const SkyStarIndex index =
        SkyStarIndex::Build(dir.Write("STAR2.BIN", Star2Bytes(stars)), kStar2RecordSize);
    const GnomonicChart chart = MakeGnomonicChart(c.centre, c.field);
    RecordingSurface surface(SurfaceSize{7000, 5500});
    std::vector<PlottedStar> plotted;
    TrueStarScratch scratch;
    PlotTrueChartStars(index, TrueChartProjector(chart, sky.Catalogue), kAllStars, {11, true}, surface,
                       plotted, scratch);
    const std::vector<DrawOp> dots = surface.OpsOf(DrawOp::Kind::kPoint);
    ASSERT_EQ(dots.size(), plotted.size());
    std::vector<std::pair<int, int>> drawn;
    for (size_t i = 0; i < plotted.size(); ++i) {
      EXPECT_EQ(dots[i].x1, plotted[i].X);
      EXPECT_EQ(dots[i].y1, plotted[i].Y);
      drawn.emplace_back(plotted[i].X, plotted[i].Y);
    }
    std::sort(expected.begin(), expected.end());
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, expected);
  }
  EXPECT_TRUE(messages.All().empty());
}

// A star of Barnard's speed (10"/yr north) drawn on a 0.2 degree chart
// of 2100 centred on ERFA's place of date for it: its J2000 place lies 0.28
// degrees south, off the chart and in a band of cells the chart's own reach
// misses, and it is drawn at the centre, listed at its place of the instant; a star at rest at its J2000 place is not drawn, and
// one fainter than the magnitude asked for neither.
TEST(TrueChartStars, AFastStarIsDrawnWhereItsMotionTakesItAtTheChartsInstant) {
  constexpr double kMjd = 88433;  // 2100 December 31
  EphemerisFile ephemeris;
  CollectedMessages messages;
  const SkySnapshot sky = ComputeSkySnapshot(SkyMethod::True, {kMjd, 0}, {135, 35, 0},
                                             ephemeris.In(KESTRAVA_DATA_DIR, messages));
  double ri = 0, di = 0, eo = 0;
  eraAtci13(100 * ERFA_DD2R, 29.9 * ERFA_DD2R, 0, 10 * ERFA_DAS2R, 0, 0, ERFA_DJM0,
            kMjd + sky.DeltaTSeconds / 86400, &ri, &di, &eo);
  TempDir dir;
  const SkyStarIndex index = SkyStarIndex::Build(
      dir.Write("STAR4.BIN", DeepStarFileBytes({{100, 29.9, 0, 10000, 0, 0, 9.5},
                                                {100, 29.9, 0, 0, 0, 0, 8},
                                                {100, 30.18, 0, 0, 0, 0, 11}})),
      kDeepStarRecordSize);
  const GnomonicChart chart =
      MakeGnomonicChart({eraAnp(ri - eo) * ERFA_DR2D, di * ERFA_DR2D}, 0.2);
  RecordingSurface surface(SurfaceSize{7000, 5500});
  std::vector<PlottedStar> plotted;
  TrueStarScratch scratch;
  PlotTrueChartStars(index, TrueChartProjector(chart, sky.Catalogue), 10, {11, true}, surface,
                     plotted, scratch);
  ASSERT_EQ(plotted.size(), 1u);
  EXPECT_NEAR(plotted[0].X, kChartCentreX, 1);
  EXPECT_NEAR(plotted[0].Y, kChartCentreY, 1);
  EXPECT_NEAR(plotted[0].Dec, 29.9 + 1010.0 / 3600, 0.01);
}

}  // namespace
}  // namespace kestrava
