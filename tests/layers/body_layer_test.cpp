#include "layers/body_layer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "chart/chart_styles.h"
#include "chart/gnomonic_chart.h"
#include "chart/true_chart_projector.h"
#include "common/palette.h"
#include "common/recording_surface.h"

namespace kestrava {
namespace {

SolarSystemObject Imported(std::string_view name, BodyKind kind, double magnitude,
                           DrawnPlace place) {
  SolarSystemObject object;
  object.Name = name;
  object.Kind = kind;
  object.Drawn = place;
  object.True.emplace().Magnitude = magnitude;
  return object;
}

// On a true chart of 9.6 degrees about RA 90, Dec 0 (east to the left): a
// comet whose tail runs east and north gets a light blue line of the chart's
// tail length up and to the left of its dot; an asteroid fainter than the field's depth
// is not drawn at all, a brighter one is.
TEST(BodyLayer, CometsHaveATailAwayFromTheSunAndFaintOnesAreLeftOut) {
  const TrueChartProjector chart(MakeGnomonicChart({90, 0}, 9.6), CatalogueFrame());
  SkySnapshot sky;
  SolarSystemObject comet = Imported("C/2022 E3 (ZTF)", BodyKind::Comet, 6, {90, 0});
  comet.TailToward = DrawnPlace{90.001, 0.001};
  sky.Bodies = {comet, Imported("Faint", BodyKind::Asteroid, 12.5, {91, 1}),
                Imported("Vesta", BodyKind::Asteroid, 7, {89, -1})};
  RecordingSurface surface(kChartSurfaceSize);
  DrawBodies(chart, sky, ChartBodyStyle(9.6), surface);
  const std::vector<DrawOp> lines = surface.OpsOf(DrawOp::Kind::kLine);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].colour, kLightBlue);
  EXPECT_LT(lines[0].x2, lines[0].x1);
  EXPECT_LT(lines[0].y2, lines[0].y1);
  EXPECT_NEAR(std::hypot(lines[0].x2 - lines[0].x1, lines[0].y2 - lines[0].y1),
              ChartBodyStyle(9.6).TailLength, 1);
  std::vector<std::string> names;
  for (const DrawOp& text : surface.OpsOf(DrawOp::Kind::kText)) names.push_back(text.text);
  EXPECT_EQ(names, (std::vector<std::string>{"C/2022 E3 (ZTF)", "Vesta"}));
}

// A moon too close to its planet to tell apart is left out; one farther out
// is a smaller dot with its name.
TEST(BodyLayer, APlanetsMoonShowsWhereItStandsApartFromThePlanet) {
  const TrueChartProjector chart(MakeGnomonicChart({90, 0}, 1.7), CatalogueFrame());
  SkySnapshot sky;
  SolarSystemObject jupiter = Imported("Jupiter", BodyKind::Planet, -2.5, {90, 0});
  SolarSystemObject io = Imported("Io", BodyKind::PlanetMoon, 5, {90.001, 0});
  SolarSystemObject callisto = Imported("Callisto", BodyKind::PlanetMoon, 5.6, {90.1, 0});
  io.Primary = callisto.Primary = "Jupiter";
  sky.Bodies = {jupiter, io, callisto};
  RecordingSurface surface(kChartSurfaceSize);
  const BodyStyle style = ChartBodyStyle(1.7);
  DrawBodies(chart, sky, style, surface);
  std::vector<std::string> names;
  for (const DrawOp& text : surface.OpsOf(DrawOp::Kind::kText)) names.push_back(text.text);
  EXPECT_EQ(names, (std::vector<std::string>{"Jupiter", "Callisto"}));
  const std::vector<DrawOp> dots = surface.OpsOf(DrawOp::Kind::kPoint);
  ASSERT_EQ(dots.size(), 2u);
  EXPECT_EQ(dots[1].penWidth, style.PlanetWidth - 2);
}

// Satellites: none below the horizon, none in shadow on a view that asks for
// the sunlit ones only, and names for the bright ones alone.
TEST(BodyLayer, SatellitesShowWhereTheyCanBeSeenAndTheBrightOnesAreNamed) {
  const TrueChartProjector chart(MakeGnomonicChart({90, 0}, 9.6), CatalogueFrame());
  const auto satellite = [](std::string_view name, double altitude, bool sunlit, bool named,
                            double ra) {
    SolarSystemObject object = Imported(name, BodyKind::Satellite, 99, {ra, 0});
    SatelliteSighting& seen = object.Satellite.emplace();
    seen.AltitudeDeg = altitude;
    seen.Sunlit = sunlit;
    seen.Named = named;
    return object;
  };
  SkySnapshot sky;
  sky.Bodies = {satellite("ISS (ZARYA)", 40, true, true, 90),
                satellite("SHADOWED", 30, false, true, 91), satellite("BELOW", -5, true, true, 89),
                satellite("FAINT", 20, true, false, 89.5)};
  SolarSystemObject decayed = satellite("DECAYED", 0, false, true, 90.5);
  decayed.Satellite.reset();
  sky.Bodies.push_back(decayed);
  const auto drawn = [&](bool onlySunlit) {
    BodyStyle style = ChartBodyStyle(9.6);
    style.OnlySunlitSatellites = onlySunlit;
    RecordingSurface surface(kChartSurfaceSize);
    DrawBodies(chart, sky, style, surface);
    std::vector<std::string> names;
    for (const DrawOp& text : surface.OpsOf(DrawOp::Kind::kText)) names.push_back(text.text);
    return std::make_pair(surface.OpsOf(DrawOp::Kind::kPoint).size(), names);
  };
  EXPECT_EQ(drawn(false),
            std::make_pair(size_t{3}, std::vector<std::string>{"ISS (ZARYA)", "SHADOWED"}));
  EXPECT_EQ(drawn(true), std::make_pair(size_t{2}, std::vector<std::string>{"ISS (ZARYA)"}));
}

}  // namespace
}  // namespace kestrava
