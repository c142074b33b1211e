#include "layers/name_layer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace kestrava {
namespace {

NamedStar Star(std::string name, double magnitude) {
  NamedStar star;
  star.ProperName = std::move(name);
  star.Magnitude = magnitude;
  return star;
}

DeepSkyObject Object(std::string name, std::string type, std::optional<double> magnitude,
                     std::optional<double> majorArcmin = std::nullopt) {
  DeepSkyObject object;
  object.CommonName = std::move(name);
  object.Type = std::move(type);
  object.Magnitude = magnitude;
  object.MajorArcmin = majorArcmin;
  return object;
}

template <typename Row>
std::vector<std::string> Names(const std::vector<Row>& rows, std::string Row::*name) {
  std::vector<std::string> names;
  for (const Row& row : rows) names.push_back(row.*name);
  return names;
}

// What the names are drawn from: the named stars to magnitude 4.5, brightest
// first; the clusters and nebulae with a common name and a true magnitude
// (not a dark nebula's opacity, not an asterism), brightest first; the
// galaxies degrees across on their own, to be drawn at their size.
TEST(SkyNames, TheTablesHoldWhatCanBeNamedBrightestFirst) {
  const std::vector<NamedStar> stars = {Star("Vega", 0.03), Star("", -1), Star("Mira", 6.5),
                                        Star("Sirius", -1.44), Star("Polaris", 1.97)};
  const std::vector<DeepSkyObject> deepSky = {
      Object("Omega Centauri", "gc", 5.33),
      Object("Large Magellanic Cloud", "s", 0.9, 645),
      Object("Coalsack", "dn", 2),
      Object("Southern Cross", "ast", std::nullopt, 412),
      Object("", "oc", 3),
      Object("Pleiades", "oc", 1.2, 110),
      Object("Whirlpool Galaxy", "s", 8.4, 11),
      Object("Small Magellanic Cloud", "i", 2.2, 309),
  };
  const SkyNameTables names = ChooseSkyNames(stars, deepSky, {}, {});
  EXPECT_EQ(Names(names.Stars, &NamedStar::ProperName),
            (std::vector<std::string>{"Sirius", "Vega", "Polaris"}));
  EXPECT_EQ(Names(names.DeepSky, &DeepSkyObject::CommonName),
            (std::vector<std::string>{"Pleiades", "Omega Centauri", "Whirlpool Galaxy"}));
  EXPECT_EQ(Names(names.WideGalaxies, &DeepSkyObject::CommonName),
            (std::vector<std::string>{"Large Magellanic Cloud", "Small Magellanic Cloud"}));

  const auto [firstMagnitude, fainter] = SplitAtFirstMagnitude(names.Stars);
  EXPECT_EQ(firstMagnitude.size(), 2u);
  ASSERT_EQ(fainter.size(), 1u);
  EXPECT_EQ(fainter[0].ProperName, "Polaris");
}

// Magnitude 1.5 on the main window's disc of ten lines, 1.5 fainter for each
// doubling of the room, never past 4.5.
TEST(SkyNames, TheFaintestNamedStarFollowsTheRoom) {
  EXPECT_EQ(FaintestNamedStar(10), 1.5);
  EXPECT_EQ(FaintestNamedStar(4), 1.5);
  EXPECT_DOUBLE_EQ(FaintestNamedStar(20), 3);
  EXPECT_DOUBLE_EQ(FaintestNamedStar(40), 4.5);
  EXPECT_EQ(FaintestNamedStar(1e6), 4.5);
  EXPECT_EQ(FaintestNamedStar(std::nan("")), 1.5);
}

}  // namespace
}  // namespace kestrava
