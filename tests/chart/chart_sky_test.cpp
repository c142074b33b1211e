#include "chart/chart_sky.h"

#include <gtest/gtest.h>

#include "astro/compute_sky.h"
#include "astro/ephemeris_file.h"

namespace kestrava {
namespace {

// 2026-01-15 21:00 and 23:00 on the clock 9 hours ahead, at 135 E, 35 N.
constexpr Instant kShown{61055.5, kZoneOffsetDays};
constexpr Instant kLater{61055.5 + 2.0 / 24, kZoneOffsetDays};

ObservingState StateAt(SkyMethod method) {
  ObservingState state;
  state.Place = {135, 35, 0};
  state.Method = method;
  state.Instant.At = kLater;
  state.Instant.PlanetsShownAt = kShown;
  return state;
}

// The chart's sky is that of the state's instant; under the classic method
// only, its bodies are those of the main view's last redraw that showed them.
TEST(ChartSky, IsOfTheStatesInstantWithTheClassicBodiesOfTheirLastShowing) {
  const SkySnapshot classic = ChartSkyOf(StateAt(SkyMethod::Classic), nullptr);
  const SkySnapshot shown = ComputeSkySnapshot(SkyMethod::Classic, kShown, {135, 35, 0}, nullptr);
  const SkySnapshot later = ComputeSkySnapshot(SkyMethod::Classic, kLater, {135, 35, 0}, nullptr);
  EXPECT_EQ(classic.At.Mjd, kLater.Mjd);
  EXPECT_EQ(classic.SiderealDeg, later.SiderealDeg);
  EXPECT_EQ(classic.MoonAge, shown.MoonAge);
  for (int slot = kFirstBody; slot <= kBodyCount; ++slot) {
    EXPECT_EQ(classic.Bodies[slot].Ra, shown.Bodies[slot].Ra) << BodyName(slot);
    EXPECT_EQ(classic.Bodies[slot].Dec, shown.Bodies[slot].Dec) << BodyName(slot);
  }
  EXPECT_NE(classic.Bodies[kMoon].Ra, later.Bodies[kMoon].Ra);

  CollectedMessages messages;
  EphemerisFile ephemeris;
  const SkySnapshot trueSky =
      ChartSkyOf(StateAt(SkyMethod::True), ephemeris.In(KESTRAVA_DATA_DIR, messages));
  ASSERT_EQ(trueSky.Method, SkyMethod::True);
  EXPECT_EQ(trueSky.At.Mjd, kLater.Mjd);
  const SkySnapshot trueLater = ComputeSkySnapshot(SkyMethod::True, kLater, {135, 35, 0},
                                                   ephemeris.In(KESTRAVA_DATA_DIR, messages));
  EXPECT_EQ(trueSky.Bodies[kMoon].Ra, trueLater.Bodies[kMoon].Ra);
}

}  // namespace
}  // namespace kestrava
