// The true chart's projection, checked against ERFA's own separation and
// position-angle routines (independent of the tangent-plane code under test).
#include "chart/gnomonic_chart.h"

#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "chart/chart_frame.h"
#include "chart/sky_reference.h"

namespace kestrava {
namespace {

// The chart window shows 15 drawing units to a screen pixel.
constexpr double kUnitsPerPixel = 15;
constexpr double kArcsec = 1.0 / 3600;

double ChartDistance(const ViewPoint& a, const ViewPoint& b) {
  return std::hypot(a.X - b.X, a.Y - b.Y);
}

// Centres at the declinations the chart must be true at, some of them close
// to 0 h so that the field crosses it.
const std::vector<SkyPosition> kCentres = {
    {83.8, 0},     {10.68, 41}, {0.05, 60},    {359.95, 41},
    {37.95, 89.9}, {200, 89.9}, {0.01, -89.9}, {180, -89.9},
};
const std::vector<double> kFields = {1.7, 9.6, 50};

TEST(GnomonicChart, SkyToChartToSkyReturnsEveryPlaceOfTheFieldToATenthOfAnArcsecond) {
  for (const SkyPosition& centre : kCentres) {
    for (double field : kFields) {
      const GnomonicChart chart = MakeGnomonicChart(centre, field);
      // Places from the centre out past the chart's corners, all round.
      for (double pa = 0; pa < 360; pa += 22.5) {
        for (double fraction : {0.0, 0.1, 0.5, 1.0}) {
          const SkyPosition place = Offset(centre, pa, fraction * ChartFieldRadius(chart));
          const auto point = SkyToChart(chart, place);
          ASSERT_TRUE(point.has_value());
          const SkyPosition back = ChartToSky(chart, *point);
          EXPECT_LT(Separation(place, back), 0.1 * kArcsec)
              << "centre " << centre.Ra << " " << centre.Dec << " field " << field << " pa " << pa;
        }
      }
    }
  }
}

TEST(GnomonicChart, ChartToSkyToChartReturnsEveryPointOfTheSurface) {
  for (const SkyPosition& centre : kCentres) {
    const GnomonicChart chart = MakeGnomonicChart(centre, 9.6);
    for (double x : {0.0, 1234.5, kChartCentreX, kChartWidth}) {
      for (double y : {0.0, 777.0, kChartCentreY, kChartHeight}) {
        const auto point = SkyToChart(chart, ChartToSky(chart, {x, y}));
        ASSERT_TRUE(point.has_value());
        EXPECT_NEAR(point->X, x, 1e-6);
        EXPECT_NEAR(point->Y, y, 1e-6);
      }
    }
  }
}

TEST(GnomonicChart, SeparationsMeasuredOnTheChartAreTrueWithinAPixelAtEveryDeclination) {
  // Pairs about the centre: M31 to M110 (0.44 deg) and the width of a camera
  // frame (1.87 deg), in several directions.
  for (const SkyPosition& centre : kCentres) {
    for (double field : {1.7, 9.6}) {
      const GnomonicChart chart = MakeGnomonicChart(centre, field);
      for (double separation : {0.44, 1.87}) {
        for (double pa : {0.0, 30.0, 90.0, 135.0}) {
          const SkyPosition a = Offset(centre, pa, separation / 3);
          const SkyPosition b = Offset(centre, pa + 180, separation * 2 / 3);
          const double onChart = ChartDistance(*SkyToChart(chart, a), *SkyToChart(chart, b));
          EXPECT_NEAR(onChart / chart.Scale, Separation(a, b), kUnitsPerPixel / chart.Scale)
              << "centre " << centre.Ra << " " << centre.Dec << " field " << field;
        }
      }
    }
  }
}

TEST(GnomonicChart, NorthIsUpAndEastLeftAtTheCentreAndTheScaleIsTheSameBothWays) {
  for (const SkyPosition& centre : kCentres) {
    const GnomonicChart chart = MakeGnomonicChart(centre, 9.6);
    const double step = 0.01;  // degrees
    const ViewPoint north = *SkyToChart(chart, Offset(centre, 0, step));
    const ViewPoint east = *SkyToChart(chart, Offset(centre, 90, step));
    EXPECT_NEAR(north.X, kChartCentreX, 1e-3);
    EXPECT_NEAR(north.Y, kChartCentreY - step * chart.Scale, 1e-3);
    EXPECT_NEAR(east.X, kChartCentreX - step * chart.Scale, 1e-3);
    EXPECT_NEAR(east.Y, kChartCentreY, 1e-3);
  }
}

TEST(GnomonicChart, TheSurfaceIsAsManyDegreesHighAsTheFieldAndItsCornersLieOnTheFieldRadius) {
  for (const SkyPosition& centre : kCentres) {
    for (double field : kFields) {
      const GnomonicChart chart = MakeGnomonicChart(centre, field);
      // Top and bottom edges lie half the field from the centre on the sky,
      // so the plane's height is 2 tan(F/2).
      EXPECT_NEAR(Separation(centre, ChartToSky(chart, {kChartCentreX, 0})), field / 2, 1e-9);
      EXPECT_NEAR(Separation(centre, ChartToSky(chart, {kChartCentreX, kChartHeight})), field / 2,
                  1e-9);
      EXPECT_NEAR(chart.Scale, kChartCentreY / std::tan(field / 2 * ERFA_DD2R) * ERFA_DD2R, 1e-9);
      for (const ViewPoint corner :
           {ViewPoint{0, 0}, ViewPoint{kChartWidth, 0}, ViewPoint{kChartWidth, kChartHeight},
            ViewPoint{0, kChartHeight}}) {
        EXPECT_NEAR(Separation(centre, ChartToSky(chart, corner)), ChartFieldRadius(chart), 1e-9);
      }
    }
  }
}

TEST(GnomonicChart, APlaceAQuarterOfTheSkyOrMoreAwayHasNoPointOnTheChart) {
  const SkyPosition centre{10.68, 41};
  const GnomonicChart chart = MakeGnomonicChart(centre, 9.6);
  EXPECT_FALSE(SkyToChart(chart, Offset(centre, 40, 90)).has_value());
  EXPECT_FALSE(SkyToChart(chart, Offset(centre, 40, 135)).has_value());
  EXPECT_FALSE(SkyToChart(chart, {190.68, -41}).has_value());
  EXPECT_TRUE(SkyToChart(chart, Offset(centre, 40, 80)).has_value());
}

TEST(GnomonicChart, AtThePoleEveryHourOfRightAscensionFallsOnTheChart) {
  // A chart centred on the pole holds the whole cap: the 24 hours meet there.
  const GnomonicChart chart = MakeGnomonicChart({0, 90}, 9.6);
  for (double ra = 0; ra < 360; ra += 15) {
    const ViewPoint p = *SkyToChart(chart, {ra, 87});
    EXPECT_NEAR(ChartDistance(p, {kChartCentreX, kChartCentreY}) / chart.Scale,
                std::tan(3 * ERFA_DD2R) / ERFA_DD2R, 1e-9);
    EXPECT_TRUE(OnChart(p.X, p.Y));
  }
}

}  // namespace
}  // namespace kestrava
