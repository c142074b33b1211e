// The stars of a true chart found through the sky index are exactly those a
// scan of the whole star file puts on the chart, at the poles as elsewhere.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <tuple>
#include <vector>

#include "catalog/sky_star_index.h"
#include "catalog/star_files.h"
#include "chart/chart_frame.h"
#include "chart/gnomonic_chart.h"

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

}  // namespace
}  // namespace kestrava
