// Deep-sky outlines on the true chart, checked against the ends of the axes
// found by the spherical triangle and projected through ERFA's separation and
// position angle, not through the tangent-plane code under test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "chart/chart_frame.h"
#include "chart/sky_reference.h"
#include "chart/true_chart_projector.h"
#include "common/recording_surface.h"
#include "layers/deep_sky_layer.h"

namespace kestrava {
namespace {

// The chart window shows 15 drawing units to a screen pixel.
constexpr double kUnitsPerPixel = 15;
constexpr double kField = 3;  // degrees high: M31 across the whole chart
// The chart's scale at its centre: its height spans 2 tan(field / 2) on the plane.
const double kUnitsPerDegree = 2750 / std::tan(kField / 2 * ERFA_DD2R) * ERFA_DD2R;

struct Point {
  double X = 0;
  double Y = 0;
};

double Distance(Point a, Point b) {
  return std::hypot(a.X - b.X, a.Y - b.Y);
}

// The direction from one chart point to another, degrees from up towards the
// left, in [0, 360): with north up and east on the left, a position angle.
double ChartAngle(Point from, Point to) {
  const double angle = std::atan2(from.X - to.X, from.Y - to.Y) / ERFA_DD2R;
  return angle < 0 ? angle + 360 : angle;
}

double AngleBetween(double a, double b) {
  return std::fabs(std::remainder(a - b, 360));
}

struct Galaxy {
  const char* name;
  const char* otherName;
  double major, minor, positionAngle;  // arc minutes, degrees east of north
};

// M31 and M110 as the shipped files give them: Messier number first, sizes
// from d3-celestial, the position angles from OpenNGC.
constexpr Galaxy kM31{"M 31", "NGC 224", 189.1, 61.7, 35};
constexpr Galaxy kM110{"M 110", "NGC 205", 21.9, 11, 170};

DeepSkyObject ObjectAt(const Galaxy& galaxy, const SkyPosition& place) {
  DeepSkyObject object;
  object.Id = galaxy.name;
  object.OtherId = galaxy.otherName;
  object.Type = "e";
  object.Magnitude = 8;
  object.MajorArcmin = galaxy.major;
  object.MinorArcmin = galaxy.minor;
  object.PositionAngle = galaxy.positionAngle;
  object.RaJ2000 = place.Ra;
  object.DecJ2000 = place.Dec;
  return object;
}

// The start of every side drawn: the outline's corners.
std::vector<Point> Corners(const RecordingSurface& surface) {
  std::vector<Point> corners;
  for (const DrawOp& line : surface.OpsOf(DrawOp::Kind::kLine)) {
    corners.push_back({line.x1, line.y1});
  }
  return corners;
}

Point Projected(const SkyPosition& place, const SkyPosition& chartCentre) {
  const auto [x, y] = ReferencePoint(place.Ra, place.Dec, chartCentre.Ra, chartCentre.Dec, kField);
  return {x, y};
}

struct Case {
  const Galaxy& galaxy;
  SkyPosition place;
  // How far east of the object the chart is centred, degrees: off the centre,
  // north at the object leans away from the chart's up near the pole.
  double centreEast;
  bool northEndUpAndLeft;
};

// At the equator, at M31's own declination and near the pole, each with the
// chart centred on the galaxy and a degree away from it.
const std::vector<Case> kCases = {
    {kM31, {10.6847, 0}, 0, true},        {kM31, {10.6847, 0}, 1, true},
    {kM31, {10.6847, 41.26875}, 0, true}, {kM31, {10.6847, 41.26875}, 1, true},
    {kM31, {10.6847, 85}, 0, true},       {kM31, {10.6847, 85}, 1, true},
    {kM110, {10.092, 41.6853}, 0, false}, {kM110, {10.092, 41.6853}, 1, false},
    {kM110, {10.092, 85}, 1, false},
};

TEST(TrueChartOutlines, AGalaxyIsItsEllipseTurnedToItsPositionAngleFromNorthAtIt) {
  for (const Case& c : kCases) {
    const Galaxy& g = c.galaxy;
    SCOPED_TRACE(std::string(g.name) + " at dec " + std::to_string(c.place.Dec) + ", centre " +
                 std::to_string(c.centreEast) + " degrees east");
    const SkyPosition chartCentre = Offset(c.place, 90, c.centreEast);
    const DeepSkyObject object = ObjectAt(g, c.place);
    RecordingSurface surface(kChartSurfaceSize);
    DrawDeepSkyOutlines(
        TrueChartProjector(MakeGnomonicChart(chartCentre, kField), CatalogueFrame()), {&object, 1},
        FaintestOutlineShown(kField), surface);
    const std::vector<Point> corners = Corners(surface);
    ASSERT_FALSE(corners.empty());

    // North at the object as the chart shows it, from a place just north of it.
    const Point centre = Projected(c.place, chartCentre);
    const double north = ChartAngle(centre, Projected(Offset(c.place, 0, 0.01), chartCentre));
    if (c.centreEast == 0) {
      EXPECT_LT(AngleBetween(north, 0), 1e-6);
    }

    // The farthest corner is an end of the major axis: it lies along the
    // position angle from north at the object, half the major axis out.
    const Point farthest = *std::max_element(
        corners.begin(), corners.end(),
        [&centre](Point a, Point b) { return Distance(centre, a) < Distance(centre, b); });
    const double axis = ChartAngle(centre, farthest) - north;
    EXPECT_LT(
        std::min(AngleBetween(axis, g.positionAngle), AngleBetween(axis, g.positionAngle + 180)),
        1);
    EXPECT_NEAR(2 * Distance(centre, farthest), g.major / 60 * kUnitsPerDegree, kUnitsPerPixel);

    // The outline starts at the north end of the major axis, where the
    // spherical triangle puts it.
    const Point northEnd = Projected(Offset(c.place, g.positionAngle, g.major / 120), chartCentre);
    EXPECT_LT(Distance(corners.front(), northEnd), 1);
    if (c.northEndUpAndLeft) {
      EXPECT_LT(northEnd.X, centre.X);
      EXPECT_LT(northEnd.Y, centre.Y);
    }
    // and passes through both ends of the minor axis.
    for (double side : {90, 270}) {
      const Point end =
          Projected(Offset(c.place, g.positionAngle + side, g.minor / 120), chartCentre);
      const double nearest =
          Distance(end, *std::min_element(corners.begin(), corners.end(), [&end](Point a, Point b) {
                     return Distance(end, a) < Distance(end, b);
                   }));
      EXPECT_LT(nearest, 1) << "minor axis at " << side;
    }
    // The name, its Messier number (the shipped file's first), stands just right of
    // the outline, level with its centre.
    const std::vector<DrawOp> names = surface.OpsOf(DrawOp::Kind::kText);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].text, g.name);
    double right = 0;
    for (const Point& corner : corners) right = std::max(right, corner.X);
    EXPECT_NEAR(names[0].x1, right + 5, 0.5);
    EXPECT_NEAR(names[0].y1, centre.Y, 0.5);
  }
}

TEST(TrueChartOutlines, AnObjectWithoutAnAngleOrAMinorAxisIsTheCircleOfItsMajorAxis) {
  const SkyPosition place{10.6847, 85};
  DeepSkyObject noAngle = ObjectAt(kM31, place);
  noAngle.PositionAngle.reset();
  DeepSkyObject noMinor = ObjectAt(kM31, place);
  noMinor.MinorArcmin.reset();
  for (const DeepSkyObject& object : {noAngle, noMinor}) {
    RecordingSurface surface(kChartSurfaceSize);
    DrawDeepSkyOutlines(TrueChartProjector(MakeGnomonicChart(place, kField), CatalogueFrame()),
                        {&object, 1}, FaintestOutlineShown(kField), surface);
    const std::vector<Point> corners = Corners(surface);
    ASSERT_FALSE(corners.empty());
    // On the plane touching the sky at the object: tan of half the axis out.
    const double radius = std::tan(kM31.major / 120 * ERFA_DD2R) / ERFA_DD2R * kUnitsPerDegree;
    for (const Point& corner : corners) {
      EXPECT_NEAR(Distance(corner, {3500, 2750}), radius, 0.01);
    }
  }
}

}  // namespace
}  // namespace kestrava
