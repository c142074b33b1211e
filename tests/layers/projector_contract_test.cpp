// What every projection promises behind the projector interface, checked on
// each of them: the horizon's disc (classic and true skies, whole and zoomed),
// the classic chart in one pass and across 0 h, the true chart over a pole.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "astro/compute_sky.h"
#include "astro/ephemeris_file.h"
#include "astro/sky_places.h"
#include "chart/classic_chart_projector.h"
#include "chart/sky_reference.h"
#include "chart/true_chart_projector.h"
#include "common/angles.h"
#include "common/messages.h"
#include "horizon/horizon_projector.h"
#include "layers/projector.h"

namespace kestrava {
namespace {

// The true sky of 2026 December 20 at 35 N, whose catalogue frame is of date.
const SkySnapshot& TrueSky() {
  static EphemerisFile file;
  static CollectedMessages messages;
  static const SkySnapshot sky = ComputeSkySnapshot(SkyMethod::True, {61394.75, 0}, {135, 35, 0},
                                                    file.In(KESTRAVA_DATA_DIR, messages));
  return sky;
}

// Sidereal time 0 at 35 N by the classic method.
const SkySnapshot& ClassicSky() {
  static const SkySnapshot sky = [] {
    SkySnapshot s;
    s.LatitudeRad = 35 * kClassicPi / 180;
    return s;
  }();
  return sky;
}

ViewState ZoomedTurned() {
  ViewState view;
  view.ZoomMode = 1;
  view.ViewCentreX = 600;
  view.ViewCentreY = 0;
  view.ViewRadius = 900;
  view.ViewRotation = 30;
  return view;
}

struct Case {
  std::string name;
  SurfaceSize size;
  std::function<std::unique_ptr<Projector>()> make;
  // How near a point comes back, surface units: the horizon's hour angle and
  // azimuth are single precision, which near the prime vertical leaves its
  // altitude good to a few thousandths of a degree.
  double tolerance;
};

std::vector<Case> Cases() {
  const SurfaceSize sky{1200, 1000}, chart{7000, 5500};
  return {
      {"HorizonClassic", sky,
       [] { return std::make_unique<HorizonProjector>(ViewState{}, ClassicSky()); }, 0.01},
      {"HorizonTrueZoomed", sky,
       [] { return std::make_unique<HorizonProjector>(ZoomedTurned(), TrueSky()); }, 0.02},
      {"ClassicChart", chart,
       [] {
         return std::make_unique<ClassicChartProjector>(MakeChartFrame(75, 10, 27.5),
                                                        CatalogueFrame());
       },
       1e-6},
      {"ClassicChartAcrossZeroOfDate", chart,
       [] {
         return std::make_unique<ClassicChartProjector>(MakeChartFrame(2.5, 10, 40),
                                                        TrueSky().Catalogue);
       },
       1e-6},
      {"TrueChartOverThePoleOfDate", chart,
       [] {
         return std::make_unique<TrueChartProjector>(MakeGnomonicChart({10, 88}, 9.6),
                                                     TrueSky().Catalogue);
       },
       1e-6},
  };
}

// Catalogue places every 7.5 degrees of right ascension and 5 of declination.
std::vector<J2000Place> PlacesAllOver() {
  std::vector<J2000Place> places;
  for (double dec = -87.5; dec <= 87.5; dec += 5) {
    for (double ra = 0.25; ra < 360; ra += 7.5) places.push_back({ra, dec});
  }
  return places;
}

// Places close together about a point of the view, so that some show on every view.
std::vector<J2000Place> PlacesAbout(const Projector& projector, const SurfaceSize& size) {
  std::vector<J2000Place> places;
  for (double x = 0.1; x < 1; x += 0.2) {
    for (double y = 0.1; y < 1; y += 0.2) {
      if (const auto drawn = projector.Inverse({x * size.width, y * size.height})) {
        places.push_back(projector.Catalogue().CatalogueOf(*drawn));
      }
    }
  }
  return places;
}

class ProjectorContract : public ::testing::TestWithParam<Case> {};

TEST_P(ProjectorContract, APointTakenToTheSkyAndBackComesBackToItself) {
  const std::unique_ptr<Projector> projector = GetParam().make();
  const SurfaceSize size = GetParam().size;
  int pictured = 0;
  for (double x = -0.2; x <= 1.2; x += 0.05) {
    for (double y = -0.2; y <= 1.2; y += 0.05) {
      const ViewPoint point{x * size.width, y * size.height};
      const std::optional<DrawnPlace> place = projector->Inverse(point);
      // The cheap question agrees with the inverse: a label's corner on the sky.
      EXPECT_EQ(projector->Pictures(point), place.has_value()) << point.X << "," << point.Y;
      if (!place) continue;
      ++pictured;
      EXPECT_GE(place->Ra, 0);
      EXPECT_LT(place->Ra, 360);
      const Projected back = projector->Forward(*place);
      ASSERT_TRUE(back.Placed) << point.X << "," << point.Y;
      // Beyond a pole the classic chart holds the declination at 90.
      if (std::fabs(place->Dec) == 90) continue;
      EXPECT_NEAR(back.Point.X, point.X, GetParam().tolerance) << point.Y;
      EXPECT_NEAR(back.Point.Y, point.Y, GetParam().tolerance) << point.X;
    }
  }
  EXPECT_GT(pictured, 100);
}

TEST_P(ProjectorContract, ABatchGivesWhatEachPlaceGivesAlone) {
  const std::unique_ptr<Projector> projector = GetParam().make();
  std::vector<J2000Place> places = PlacesAllOver();
  const std::vector<J2000Place> near = PlacesAbout(*projector, GetParam().size);
  places.insert(places.end(), near.begin(), near.end());
  std::vector<Projected> batch(places.size()), axes(places.size());
  projector->Forward(places, batch);
  std::vector<Vector3> directions;
  for (const J2000Place& p : places) directions.push_back(DirectionOf(p));
  projector->ForwardAxes(directions, axes);
  int shown = 0;
  for (size_t i = 0; i < places.size(); ++i) {
    const Projected one = projector->Forward(places[i]);
    EXPECT_EQ(batch[i].Point.X, one.Point.X);
    EXPECT_EQ(batch[i].Point.Y, one.Point.Y);
    EXPECT_EQ(batch[i].Shown, one.Shown);
    EXPECT_EQ(batch[i].Placed, one.Placed);
    shown += one.Shown;
    // A unit vector stands for the same place, to rounding.
    ASSERT_EQ(axes[i].Placed, one.Placed) << places[i].Ra << "," << places[i].Dec;
    if (!one.Placed) continue;
    EXPECT_NEAR(axes[i].Point.X, one.Point.X, 1e-3) << places[i].Ra << "," << places[i].Dec;
    EXPECT_NEAR(axes[i].Point.Y, one.Point.Y, 1e-3) << places[i].Ra << "," << places[i].Dec;
  }
  EXPECT_GE(shown, static_cast<int>(near.size()));
}

TEST_P(ProjectorContract, ACircleThatShowsMayShowAndOneOppositeTheViewDoesNot) {
  const std::unique_ptr<Projector> projector = GetParam().make();
  const std::vector<J2000Place> shown = PlacesAbout(*projector, GetParam().size);
  ASSERT_FALSE(shown.empty());
  for (const J2000Place& place : shown) {
    ASSERT_TRUE(projector->Forward(place).Shown);
    // A circle of any size about a place near it reaches it.
    for (double radius : {0.0, 0.5, 4.0}) {
      for (double angle = 0; angle < 360; angle += 45) {
        const SkyPosition centre = Offset({place.Ra, place.Dec}, angle, radius * 0.99);
        EXPECT_TRUE(projector->MayShow({centre.Ra, centre.Dec}, radius))
            << place.Ra << "," << place.Dec << " radius " << radius;
      }
    }
  }
  // The place opposite one the view shows, with a small circle about it.
  const J2000Place first = shown.front();
  EXPECT_FALSE(projector->MayShow({std::fmod(first.Ra + 180, 360), -first.Dec}, 1));
}

TEST_P(ProjectorContract, EveryPlaceShowsInOnePieceAtMostWhereTheWholeViewShowsIt) {
  const std::unique_ptr<Projector> projector = GetParam().make();
  std::vector<J2000Place> places = PlacesAllOver();
  const std::vector<J2000Place> near = PlacesAbout(*projector, GetParam().size);
  places.insert(places.end(), near.begin(), near.end());
  for (const J2000Place& place : places) {
    const Projected whole = projector->Forward(place);
    int pieces = 0;
    for (int i = 0; i < projector->PieceCount(); ++i) {
      const Projected piece = projector->Piece(i).Forward(place);
      if (!piece.Shown) continue;
      ++pieces;
      EXPECT_NEAR(piece.Point.X, whole.Point.X, 1e-6);
      EXPECT_NEAR(piece.Point.Y, whole.Point.Y, 1e-6);
    }
    EXPECT_EQ(pieces, whole.Shown ? 1 : 0) << place.Ra << "," << place.Dec;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryProjection, ProjectorContract, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

// The classic chart across 0 h, of date: 0h10m at +10, 40 degrees high.
TEST(ClassicChartSeam, IsDrawnInTwoPassesAndAFigureCrossesItWhole) {
  const ClassicChartProjector chart(MakeChartFrame(2.5, 10, 40), CatalogueFrame());
  ASSERT_EQ(chart.PieceCount(), 2);
  const double scale = chart.Frame().ChartScale;
  // The pass right of 0 h puts 0.1 h where it stands; 359.9 just right of it
  // is drawn there too when taken near it, though the pass itself does not
  // show it.
  const ClassicChartProjector& east = chart.Piece(0);
  const Projected from = east.Forward(DrawnPlace{0.1, 10});
  ASSERT_TRUE(from.Shown);
  EXPECT_FALSE(east.Forward(DrawnPlace{359.9, 10}).Shown);
  const Projected across = east.ForwardNear(DrawnPlace{359.9, 10}, from.Point);
  EXPECT_TRUE(across.Shown);
  EXPECT_NEAR(across.Point.X - from.Point.X, 0.2 * scale, 1e-6);
  EXPECT_NEAR(across.Point.Y, from.Point.Y, 1e-9);
  // The other pass puts 359.9 at that same point.
  const Projected west = chart.Piece(1).Forward(DrawnPlace{359.9, 10});
  ASSERT_TRUE(west.Shown);
  EXPECT_NEAR(west.Point.X, across.Point.X, 1e-6);
}

}  // namespace
}  // namespace kestrava
