#include "astro/body_sources.h"

#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "astro/compute_sky.h"
#include "shipped_ephemeris.h"

namespace kestrava {
namespace {

constexpr Observer kTokyo{139.7, 35.7, 40};
constexpr Instant kEvening{61055.5, 0.375};  // 2026-01-15 21:00 at UT+9

// The search and the samplers find an object of a snapshot by the name its
// source listed, so every source must append what it lists, in that order.
TEST(BodySources, ASnapshotHoldsWhatItsMethodsSourcesList) {
  for (const SkyMethod method : {SkyMethod::Classic, SkyMethod::True}) {
    SCOPED_TRACE(method == SkyMethod::True ? "true" : "classic");
    const SkySnapshot sky = ComputeSkySnapshot(method, kEvening, kTokyo, &ShippedEphemeris());
    ASSERT_EQ(sky.Method, method);
    const std::vector<BodyIdentity> listed = ListedBodies(method);
    ASSERT_EQ(sky.Bodies.size(), listed.size());
    std::set<std::string_view> names;
    for (size_t i = 0; i < listed.size(); ++i) {
      EXPECT_EQ(sky.Bodies[i].Name, listed[i].Name) << i;
      EXPECT_EQ(sky.Bodies[i].Kind, listed[i].Kind) << listed[i].Name;
      EXPECT_EQ(sky.Bodies[i].True.has_value(), method == SkyMethod::True) << listed[i].Name;
      names.insert(listed[i].Name);
    }
    EXPECT_EQ(names.size(), listed.size()) << "a name given twice";
  }
}

// positions numbers the bodies by their place in the list: the same number
// for a body by either method, as the first version's table had them.
TEST(BodySources, BothMethodsListTheSunMoonAndPlanetsInOneOrder) {
  const std::vector<BodyIdentity> classic = ListedBodies(SkyMethod::Classic);
  const std::vector<BodyIdentity> byTrue = ListedBodies(SkyMethod::True);
  ASSERT_EQ(classic.size(), 10u);
  ASSERT_EQ(byTrue.size(), classic.size());
  for (size_t i = 0; i < classic.size(); ++i) EXPECT_EQ(classic[i].Name, byTrue[i].Name) << i;
  const struct {
    size_t number;
    std::string_view name;
    BodyKind kind;
  } expected[] = {{1, "Mercury", BodyKind::Planet},    {3, "Sun", BodyKind::Sun},
                  {4, "Mars", BodyKind::Planet},       {8, "Neptune", BodyKind::Planet},
                  {9, "Pluto", BodyKind::DwarfPlanet}, {10, "Moon", BodyKind::Moon}};
  for (const auto& e : expected) {
    EXPECT_EQ(byTrue[e.number - 1].Name, e.name);
    EXPECT_EQ(byTrue[e.number - 1].Kind, e.kind) << e.name;
  }
}

// A sampler fills the list again at every instant of a rise-and-set search:
// in the storage of the first.
TEST(BodySources, FillingAgainKeepsTheListsStorage) {
  const ApparentFrame frame = MakeApparentFrame(kEvening.Mjd, ShippedEphemeris());
  std::vector<SolarSystemObject> objects;
  const BodySourceInput input{SkyMethod::True, kEvening.Mjd, kTokyo, &frame, &ShippedEphemeris()};
  FillSolarSystem(input, objects);
  const SolarSystemObject* first = objects.data();
  const size_t count = objects.size();
  FillSolarSystem(input, objects);
  EXPECT_EQ(objects.data(), first);
  EXPECT_EQ(objects.size(), count);
  EXPECT_EQ(objects.capacity(), count) << "reserved once for every object";
}

}  // namespace
}  // namespace kestrava
