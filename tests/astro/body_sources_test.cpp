#include "astro/body_sources.h"

#include <gtest/gtest.h>

#include <optional>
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
// for a body by either method, as the first version's table had them; the
// true method's planets' moons come after the ten.
TEST(BodySources, BothMethodsListTheSunMoonAndPlanetsInOneOrder) {
  const std::vector<BodyIdentity> classic = ListedBodies(SkyMethod::Classic);
  const std::vector<BodyIdentity> byTrue = ListedBodies(SkyMethod::True);
  ASSERT_EQ(classic.size(), 10u);
  ASSERT_EQ(byTrue.size(), classic.size() + 12);
  EXPECT_EQ(byTrue[10].Name, "Io");
  EXPECT_EQ(byTrue[13].Primary, "Jupiter");
  EXPECT_EQ(byTrue[19].Name, "Titan");
  EXPECT_EQ(byTrue[19].Primary, "Saturn");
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

// A sampler follows one object through a rise-and-set search: computed alone
// it must be, to the bit, its entry of the whole list.
TEST(BodySources, AnObjectComputedAloneIsItsEntryOfTheList) {
  for (const SkyMethod method : {SkyMethod::Classic, SkyMethod::True}) {
    SCOPED_TRACE(method == SkyMethod::True ? "true" : "classic");
    const ApparentFrame frame = MakeApparentFrame(kEvening.Mjd, ShippedEphemeris());
    BodySourceInput input{method, kEvening.Mjd, kTokyo};
    if (method == SkyMethod::True) {
      input.Frame = &frame;
      input.Ephemeris = &ShippedEphemeris();
    }
    std::vector<SolarSystemObject> all;
    FillSolarSystem(input, all);
    for (const SolarSystemObject& entry : all) {
      const std::optional<SolarSystemObject> alone = ComputeSolarSystemObject(input, entry.Name);
      ASSERT_TRUE(alone) << entry.Name;
      EXPECT_EQ(alone->Kind, entry.Kind);
      EXPECT_EQ(alone->Drawn.Ra, entry.Drawn.Ra) << entry.Name;
      EXPECT_EQ(alone->Drawn.Dec, entry.Drawn.Dec) << entry.Name;
      EXPECT_EQ(alone->AgeDays, entry.AgeDays) << entry.Name;
      ASSERT_EQ(alone->True.has_value(), entry.True.has_value());
      if (entry.True) {
        EXPECT_EQ(alone->True->Topocentric.Ra, entry.True->Topocentric.Ra) << entry.Name;
        EXPECT_EQ(alone->True->AirlessAltitude, entry.True->AirlessAltitude) << entry.Name;
        EXPECT_EQ(alone->True->DiameterArcsec, entry.True->DiameterArcsec) << entry.Name;
        EXPECT_EQ(alone->True->Magnitude, entry.True->Magnitude) << entry.Name;
      }
    }
    EXPECT_FALSE(ComputeSolarSystemObject(input, "Vulcan"));
  }
}

}  // namespace
}  // namespace kestrava
