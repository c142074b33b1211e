// The stars of a true chart found through the sky index are exactly those a
// scan of the whole star file puts on the chart, at the poles as elsewhere.
#include "chart/true_chart_stars.h"

#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <tuple>
#include <vector>

#include "catalog/sky_star_index.h"
#include "catalog/star_files.h"
#include "chart/chart_frame.h"
#include "chart/gnomonic_chart.h"
#include "chart_fixture.h"
#include "common/palette.h"
#include "common/recording_surface.h"

namespace kestrava {
namespace {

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
  std::vector<ChartStar> scratch;
  const StarPassResult result =
      PlotTrueChartStars(index, chart, CatalogueFrame(), 11, true, surface, plotted, scratch);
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

}  // namespace
}  // namespace kestrava
