#include "chart/chart_sky.h"

#include <gtest/gtest.h>

#include "astro/compute_sky.h"
#include "astro/ephemeris_file.h"
#include "astro/lunation.h"
#include "common/named_body.h"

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
  ChartSkyKeeper kept;
  const SkySnapshot classic = ChartSkyOf(StateAt(SkyMethod::Classic), nullptr, nullptr, kept);
  const SkySnapshot shown = ComputeSkySnapshot(SkyMethod::Classic, kShown, {135, 35, 0}, nullptr);
  const SkySnapshot later = ComputeSkySnapshot(SkyMethod::Classic, kLater, {135, 35, 0}, nullptr);
  EXPECT_EQ(classic.At.Mjd, kLater.Mjd);
  EXPECT_EQ(classic.SiderealDeg, later.SiderealDeg);
  ASSERT_EQ(classic.Bodies.size(), shown.Bodies.size());
  for (size_t i = 0; i < shown.Bodies.size(); ++i) {
    const SolarSystemObject& body = classic.Bodies[i];
    EXPECT_EQ(body.Name, shown.Bodies[i].Name);
    EXPECT_EQ(body.Drawn.Ra, shown.Bodies[i].Drawn.Ra) << body.Name;
    EXPECT_EQ(body.Drawn.Dec, shown.Bodies[i].Drawn.Dec) << body.Name;
    EXPECT_EQ(body.AgeDays, shown.Bodies[i].AgeDays) << body.Name;
  }
  EXPECT_NE(NamedBody(classic, "Moon").Drawn.Ra, NamedBody(later, "Moon").Drawn.Ra);

  CollectedMessages messages;
  EphemerisFile ephemeris;
  const SkySnapshot trueSky =
      ChartSkyOf(StateAt(SkyMethod::True), ephemeris.In(KESTRAVA_DATA_DIR, messages), nullptr,
                 kept);
  ASSERT_EQ(trueSky.Method, SkyMethod::True);
  EXPECT_EQ(trueSky.At.Mjd, kLater.Mjd);
  const SkySnapshot trueLater = ComputeSkySnapshot(SkyMethod::True, kLater, {135, 35, 0},
                                                   ephemeris.In(KESTRAVA_DATA_DIR, messages));
  EXPECT_EQ(NamedBody(trueSky, "Moon").Drawn.Ra, NamedBody(trueLater, "Moon").Drawn.Ra);
  // The true Moon's age is the days since the new moon, as on its card.
  const Lunation lunation = LunationAt(kLater.Mjd, *ephemeris.In(KESTRAVA_DATA_DIR, messages));
  EXPECT_NEAR(NamedBody(trueSky, "Moon").AgeDays, lunation.AgeDays(kLater.Mjd), 1e-9);
}

}  // namespace
}  // namespace kestrava
