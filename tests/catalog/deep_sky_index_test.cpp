// The deep-sky index against a look at every object.
#include "catalog/deep_sky_index.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace kestrava {
namespace {

constexpr double kRadPerDeg = std::numbers::pi / 180;

// Arc between two places, degrees, by the haversine.
double Separation(double ra1, double dec1, double ra2, double dec2) {
  const double a = std::sin((dec2 - dec1) * kRadPerDeg / 2);
  const double b = std::sin((ra2 - ra1) * kRadPerDeg / 2);
  const double h = a * a + std::cos(dec1 * kRadPerDeg) * std::cos(dec2 * kRadPerDeg) * b * b;
  return 2 * std::asin(std::sqrt(std::min(1.0, h))) / kRadPerDeg;
}

DeepSkyObject Object(int n, double ra, double dec, std::optional<double> arcmin) {
  DeepSkyObject object;
  object.Id = "X " + std::to_string(n);
  object.RaJ2000 = ra;
  object.DecJ2000 = dec;
  object.MajorArcmin = arcmin;
  return object;
}

// Objects over the whole sky, the poles and both sides of 0 h included, of
// every size from a few seconds of arc to an hour of arc, one in forty of
// several degrees and one in fifty without a size.
std::vector<DeepSkyObject> Catalogue() {
  std::mt19937 random(7);
  std::uniform_real_distribution<double> unit(0, 1);
  std::vector<DeepSkyObject> objects;
  for (int n = 0; n < 20000; ++n) {
    const double ra = 360 * unit(random);
    const double dec = std::asin(2 * unit(random) - 1) / kRadPerDeg;
    const double arcmin = n % 40 == 1 ? 120 + 480 * unit(random)
                                      : std::exp(std::log(0.1) + unit(random) * std::log(600.0));
    objects.push_back(Object(n, ra, dec, n % 50 == 0 ? std::nullopt : std::optional(arcmin)));
  }
  objects.push_back(Object(20000, 0, 90, 30));
  objects.push_back(Object(20001, 359.999, -90, 5));
  objects.push_back(Object(20002, 0, 0, 59));
  return objects;
}

TEST(DeepSkyIndex, FindsEveryObjectWhoseOutlineReachesTheCircleAndFewOthers) {
  const std::vector<DeepSkyObject> catalogue = Catalogue();
  const DeepSkyIndex index(catalogue);
  struct Cone {
    double Ra, Dec, Radius;
  };
  for (const Cone& cone : std::vector<Cone>{{305, 40, 7.8},
                                            {0.2, 10, 4},
                                            {359.9, -20, 1.2},
                                            {37.95, 89.26, 7.8},
                                            {180, -88, 3},
                                            {0, 90, 1},
                                            {100, 0, 40}}) {
    std::multiset<std::string> found;
    for (const auto run : index.Near(cone.Ra, cone.Dec, cone.Radius)) {
      for (const DeepSkyObject& object : run) found.insert(object.Id);
    }
    size_t reaching = 0;
    for (const DeepSkyObject& object : catalogue) {
      if (!object.MajorArcmin) {
        EXPECT_EQ(found.count(object.Id), 0u) << object.Id;
        continue;
      }
      const double reach = cone.Radius + *object.MajorArcmin / 60 / 2;
      if (Separation(cone.Ra, cone.Dec, object.RaJ2000, object.DecJ2000) <= reach) {
        ++reaching;
        EXPECT_EQ(found.count(object.Id), 1u)
            << object.Id << " near " << cone.Ra << " " << cone.Dec;
      }
    }
    // Each object once, and not much of the sky beyond the circle.
    EXPECT_EQ(std::set<std::string>(found.begin(), found.end()).size(), found.size());
    EXPECT_LT(found.size(), 3 * reaching + 600) << cone.Ra << " " << cone.Dec;
  }
}

TEST(DeepSkyIndex, KeepsOnlyTheObjectsWithASize) {
  EXPECT_EQ(DeepSkyIndex(Catalogue()).Size(), 20003u - 400u);
  EXPECT_TRUE(DeepSkyIndex().Near(0, 0, 10).empty());
}

}  // namespace
}  // namespace kestrava
