#include "chart/star_readout.h"

#include <gtest/gtest.h>

#include "astro/compute_sky.h"
#include "astro/ephemeris_file.h"
#include "chart_fixture.h"

namespace kestrava {
namespace {

PlottedStar StarAt(int x, int y, double ra, double dec, float info, long code = 3) {
  return PlottedStar{x, y, ra, dec, info, code};
}

TEST(IdentifyStar, FindsOnlyStarsLessThanFiftyUnitsAwayOnBothAxes) {
  struct Case {
    int x, y;
    bool found;
  } cases[] = {{1050, 1000, false}, {950, 1000, false}, {1000, 1050, false}, {1000, 950, false},
               {1049, 1049, true},  {951, 951, true},   {1000, 1000, true}};
  for (const Case& c : cases) {
    const std::vector<PlottedStar> plotted = {StarAt(c.x, c.y, 76.825, 12.5, 5.403f)};
    EXPECT_EQ(IdentifyStar(plotted, 1000, 1000, CatalogueFrame()).has_value(), c.found)
        << c.x << "," << c.y;
  }
  // The press is made whole first: 1049.6 is 1050.
  const std::vector<PlottedStar> plotted = {StarAt(1000, 1000, 76.825, 12.5, 5.403f)};
  EXPECT_FALSE(IdentifyStar(plotted, 1049.6, 1000, CatalogueFrame()).has_value());
  EXPECT_TRUE(IdentifyStar(plotted, 1049.4, 1000, CatalogueFrame()).has_value());
}

TEST(IdentifyStar, WritesPositionMagnitudeAndClass) {
  struct Case {
    double ra, dec;
    float info;
    long code;
    const char* position;
    const char* magnitude;
  } cases[] = {
      {76.825, 12.5, 5.403f, 3, "5h7m 12d30'", "5.4 F"},
      {10, -0.2, 8.505f, 5, "0h40m -0d12'", "8.5 K"},
      {10, 0.2, 8.505f, 5, "0h40m 0d12'", "8.5 K"},
      {10, 0, 8.505f, 5, "0h40m 0d0'", "8.5 K"},
      {100, 45, 8.5f + 0.004f, 4, "6h40m 45d0'", "8.5 M etc"},
      {100, 45, 0.001f, 1, "6h40m 45d0'", "0 O-B"},
      {100, 45, -1.4f + 0.007f, 7, "6h40m 45d0'", "-1.4 A"},
      {100, 45, 3.002f, 2, "6h40m 45d0'", "3 G"},
      // Catalogue magnitudes carry hundredths; the class still shows.
      {100, 45, 5.43f + 0.003f, 3, "6h40m 45d0'", "5.4 F"},
      {101.287, -16.716, -1.44f + 0.007f, 7, "6h45m -16d43'", "-1.4 A"},
      // Codes without a class leave the magnitude and a single blank.
      {100, 45, 8.506f, 6, "6h40m 45d0'", "8.5 "},
      {100, 45, 8.5f, 0, "6h40m 45d0'", "8.5 "},
      // Minutes that round to sixty count into the hours or degrees.
      {89.925, 12.995, 5.403f, 3, "6h0m 13d0'", "5.4 F"},
      {359.95, -89.999, 5.403f, 3, "0h0m -90d0'", "5.4 F"},
      {359.9, 0, 5.403f, 3, "0h0m 0d0'", "5.4 F"},
  };
  for (const Case& c : cases) {
    const std::vector<PlottedStar> plotted = {StarAt(10, 10, c.ra, c.dec, c.info, c.code)};
    const std::optional<StarReadout> readout = IdentifyStar(plotted, 10, 10, CatalogueFrame());
    ASSERT_TRUE(readout.has_value());
    EXPECT_EQ(readout->StarPositionLabel, c.position) << c.ra << " " << c.dec;
    EXPECT_EQ(readout->StarMagnitudeLabel, c.magnitude) << c.info;
  }
}

// A plotted star keeps its catalogue place; under the true sky the readout
// shows it as J2000 and, on a line of its own, where the chart's frame drew
// it. On 2026 December 20 ERFA's apparent place of 5h7m18s +12d30' is
// 5h8m51s +12d32.2'.
TEST(IdentifyStar, ShowsThePlaceTheFrameDrewTheStarAt) {
  EphemerisFile ephemeris;
  CollectedMessages messages;
  const SkySnapshot sky = ComputeSkySnapshot(SkyMethod::True, {61394.75, 0}, {135, 35, 0},
                                             ephemeris.In(KESTRAVA_DATA_DIR, messages));
  const std::vector<PlottedStar> plotted = {StarAt(10, 10, 76.825, 12.5, 5.403f, 3)};
  const StarReadout ofDate = *IdentifyStar(plotted, 10, 10, sky.Catalogue);
  EXPECT_EQ(ofDate.StarPositionLabel, "5h7m 12d30' J2000");
  EXPECT_EQ(ofDate.StarOfDateLabel, "5h9m 12d32' of date");
  const StarReadout classic = *IdentifyStar(plotted, 10, 10, CatalogueFrame());
  EXPECT_EQ(classic.StarPositionLabel, "5h7m 12d30'");
  EXPECT_EQ(classic.StarOfDateLabel, "");
}

TEST(IdentifyStar, NamesTheNearestStarAndTheFirstDrawnOnATie) {
  const std::vector<PlottedStar> plotted = {
      StarAt(1040, 1000, 15, 1, 5.003f), StarAt(1010, 1010, 30, 2, 6.003f),
      StarAt(990, 990, 45, 3, 7.003f), StarAt(1005, 1000, 60, 4, 8.003f)};
  EXPECT_EQ(IdentifyStar(plotted, 1000, 1000, CatalogueFrame())->StarMagnitudeLabel, "8 F");
  EXPECT_EQ(IdentifyStar(plotted, 1000, 1001, CatalogueFrame())->StarMagnitudeLabel, "8 F");
  // (1010, 1010) and (990, 990) are as near to (1000, 1000) once the fourth is gone.
  const std::vector<PlottedStar> tie(plotted.begin(), plotted.begin() + 3);
  EXPECT_EQ(IdentifyStar(tie, 1000, 1000, CatalogueFrame())->StarMagnitudeLabel, "6 F");
}

TEST_F(ChartTest, IdentifyingPressesNeverRedraw) {
  WriteStar2({{75, 10, 5.4f, 3}});
  OpenAt(75, 10);
  const size_t opsAfterOpening = surface.Ops().size();
  const std::string text1 = view.CentreRaBox;

  // The right button on empty sky: nothing at all changes.
  view.StarPositionLabel = "kept";
  view.StarMagnitudeLabel = "kept too";
  view.Press(2, 0, 100, 100, sky, surface);
  EXPECT_EQ(view.StarPositionLabel, "kept");
  EXPECT_EQ(view.StarMagnitudeLabel, "kept too");

  // Shift with the left button, and the right button, identify.
  struct Case {
    int button, modifiers;
  } cases[] = {{1, 1}, {2, 0}, {4, 2}, {1, 4}};
  for (const Case& c : cases) {
    view.StarPositionLabel.clear();
    view.Press(c.button, c.modifiers, 3520, 2730, sky, surface);
    EXPECT_EQ(view.StarPositionLabel, "5h0m 10d0'") << c.button << " " << c.modifiers;
    EXPECT_EQ(view.StarMagnitudeLabel, "5.4 F");
  }
  EXPECT_EQ(surface.Ops().size(), opsAfterOpening);
  EXPECT_EQ(view.CentreRaBox, text1);
}

}  // namespace
}  // namespace kestrava
