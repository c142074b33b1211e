#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "astro/shipped_ephemeris.h"
#include "common/palette.h"
#include "common/recording_surface.h"
#include "erfa_reference.h"
#include "observing/altitude_plot.h"
#include "observing/tonight_list.h"

namespace kestrava {
namespace {

const Observer kTokyo{139.7, 35, 0};
constexpr LookMoment kEvening{61055.5, 9.0 / 24};  // 2026-01-15 21:00 at UT+9
constexpr double kSecond = 1.0 / 86400;

// From tools/reference_rise_set.py (PyEphem) for 35 N 139.7 E, UT of 2026-01-15.
double UtOf(int h, int m, int s) {
  return 61055 + (h * 3600 + m * 60 + s) * kSecond;
}

SkyCatalogue SomeDeepSky() {
  SkyCatalogue sky;
  const struct {
    const char* id;
    const char* type;
    double magnitude, ra, dec;
  } objects[] = {
      {"NGC 224", "s", 3.4, 10.6847, 41.2690},  // high in the evening
      {"NGC 1976", "dn", 4.0, 83.82, -5.39},    // with a dark nebula's number: left out
      {"NGC 2070", "en", 8.0, 84.68, -69.10},   // never up at 35 N
      {"NGC 5194", "s", 8.4, 202.47, 47.20},    // up before dawn
      {"NGC 104", "gc", 4.1, 6.02, -72.08},     // never up
      {"NGC 7000", "en", 4.0, 314.7, 44.3},     // sets in the evening
      {"NGC 6888", "en", 10.0, 303.0, 38.35},   // too faint for the limit
  };
  for (const auto& o : objects) {
    DeepSkyObject d;
    d.Id = o.id;
    d.Type = o.type;
    d.Magnitude = o.magnitude;
    d.RaJ2000 = o.ra;
    d.DecJ2000 = o.dec;
    sky.DeepSky.push_back(d);
  }
  return sky;
}

TEST(Tonight, TheNightsSpansAgreeWithTheReference) {
  const auto dark = NightBelow(kEvening, kTokyo, ShippedEphemeris(), kAstronomicalTwilightDeg);
  ASSERT_TRUE(dark);
  EXPECT_NEAR(dark->StartMjd, UtOf(9, 21, 24), 60 * kSecond);
  EXPECT_NEAR(dark->EndMjd, UtOf(20, 19, 37), 60 * kSecond);
  const auto night = SunsetToSunrise(kEvening, kTokyo, ShippedEphemeris());
  ASSERT_TRUE(night);
  EXPECT_NEAR(night->StartMjd, UtOf(7, 52, 21), 60 * kSecond);
  EXPECT_NEAR(night->EndMjd, UtOf(21, 48, 33), 60 * kSecond);
  // No darkness at 69 N in midsummer.
  EXPECT_FALSE(
      NightBelow({61212.5, 0}, {18.9, 69, 0}, ShippedEphemeris(), kAstronomicalTwilightDeg));
}

// The darkness below -18 deg at the year's extremes. Dusks and dawns from
// PyEphem 4.1.4 (python3-ephem): the Sun's centre, pressure 0, horizon -18,
// next_setting and next_rising from the clock's noon. Its Sun stays between
// -23.44 and -23.44 deg at the south pole on 2026-06-21, -28.44 and -18.44 at
// 85 N on 2026-12-21 and -29.44 and -17.44 at 84 N; above -6.57 deg at 60 N
// and 3.43 deg at 70 N on 2026-06-21.
TEST(Tonight, TheDarknessOfPolarAndWhiteNights) {
  enum class Night { None, DuskToDawn, AllDay };
  const auto ut = [](double mjd, int h, int m, int s) {
    return mjd + (h * 3600 + m * 60 + s) * kSecond;
  };
  const struct {
    const char* where;
    Observer place;
    LookMoment moment;
    Night night;
    double dusk = 0, dawn = 0;
  } cases[] = {
      {"the south pole at midwinter", {0, -90, 0}, {61212.5, 0}, Night::AllDay},
      {"85 N at midwinter", {0, 85, 0}, {61395.5, 0}, Night::AllDay},
      {"84 N at midwinter, the Sun above -18 deg about noon",
       {0, 84, 0},
       {61395.5, 0},
       Night::DuskToDawn,
       ut(61395, 13, 39, 58),
       ut(61396, 10, 16, 34)},
      {"60 N at midsummer", {0, 60, 0}, {61212.5, 0}, Night::None},
      {"70 N at midsummer, the midnight Sun", {0, 70, 0}, {61212.5, 0}, Night::None},
      {"Cape Town at midwinter, on its clock 2 hours ahead",
       {18.4, -33.9, 0},
       {61212.5, 2.0 / 24},
       Night::DuskToDawn,
       ut(61212, 17, 14, 33),
       ut(61213, 4, 22, 5)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.where);
    const auto dark = NightBelow(c.moment, c.place, ShippedEphemeris(), kAstronomicalTwilightDeg);
    ASSERT_EQ(dark.has_value(), c.night != Night::None);
    const double noon = c.moment.DayStartMjd() + 0.5;
    if (dark) {
      EXPECT_EQ(dark->SunBelowAllDay, c.night == Night::AllDay);
      EXPECT_NEAR(dark->StartMjd, c.night == Night::AllDay ? noon : c.dusk, 60 * kSecond);
      EXPECT_NEAR(dark->EndMjd, c.night == Night::AllDay ? noon + 1 : c.dawn, 60 * kSecond);
    }
    // Every ten minutes of the 24 hours from noon, ERFA's Sun is below -18
    // deg inside the span and above it outside.
    for (double t = noon; t < noon + 1; t += 10.0 / 1440) {
      const bool inside =
          dark && t > dark->StartMjd + 120 * kSecond && t < dark->EndMjd - 120 * kSecond;
      const bool outside =
          !dark || t < dark->StartMjd - 120 * kSecond || t > dark->EndMjd + 120 * kSecond;
      const double altitude = ErfaSunAltitudeDeg(t, c.place.Longitude, c.place.Latitude);
      if (inside || outside) {
        EXPECT_EQ(altitude < kAstronomicalTwilightDeg, inside) << t << ": " << altitude;
      }
    }
  }
}

TEST(Tonight, ListsWhatReachesTheAltitudeWithItsBestTime) {
  const SkyCatalogue sky = SomeDeepSky();
  const NightSpan span{UtOf(9, 21, 24), UtOf(20, 19, 37)};
  TonightFilter filter;
  filter.MinAltitudeDeg = 30;
  filter.MagnitudeLimit = 9;
  filter.TypeWord = "";
  const auto entries =
      ListTonight(sky, span, kTokyo, ShippedEphemeris(), filter, TonightOrder::Transit, 100);
  std::set<std::string> listed;
  for (const TonightEntry& e : entries) {
    if (e.Object.Kind != ObjectKind::DeepSky) continue;
    const DeepSkyObject& d = sky.DeepSky[e.Object.Index];
    listed.insert(d.Id);
    SCOPED_TRACE(d.Id);
    EXPECT_GE(e.BestAltitudeDeg, filter.MinAltitudeDeg);
    EXPECT_GE(e.BestMjd, span.StartMjd);
    EXPECT_LE(e.BestMjd, span.EndMjd);
    EXPECT_LE(e.UpFromMjd, e.BestMjd);
    EXPECT_GE(e.UpToMjd, e.BestMjd);
    const ErfaPlace best = ErfaStarPlace(d.RaJ2000, d.DecJ2000, e.BestMjd, 139.7, 35);
    EXPECT_NEAR(e.BestAltitudeDeg, best.AirlessAltitudeDeg, 0.05);
    // Culmination on the meridian: due north of the zenith for these
    // objects north of +35 deg.
    const ErfaPlace transit = ErfaStarPlace(d.RaJ2000, d.DecJ2000, e.TransitMjd, 139.7, 35);
    EXPECT_NEAR(std::remainder(transit.AzimuthDeg, 360), 0, 0.1);
  }
  EXPECT_EQ(listed, (std::set<std::string>{"NGC 224", "NGC 5194", "NGC 7000"}));
  EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return a.TransitMjd < b.TransitMjd;
  }));

  // By altitude, highest first; the Moon and the planets are there too.
  const auto byHeight =
      ListTonight(sky, span, kTokyo, ShippedEphemeris(), filter, TonightOrder::Altitude, 100);
  EXPECT_TRUE(std::is_sorted(byHeight.begin(), byHeight.end(), [](const auto& a, const auto& b) {
    return a.BestAltitudeDeg > b.BestAltitudeDeg;
  }));
  EXPECT_TRUE(std::any_of(byHeight.begin(), byHeight.end(), [](const TonightEntry& e) {
    return e.Object == ObjectRef{ObjectKind::Body, 5};  // Jupiter
  }));
  filter.TypeWord = "GALAXY";
  const auto galaxies =
      ListTonight(sky, span, kTokyo, ShippedEphemeris(), filter, TonightOrder::Altitude, 1);
  ASSERT_EQ(galaxies.size(), 1u);
  // M 51 culminates at 77.8 deg before dawn; M 31 is past its culmination
  // (84 deg) when the darkness begins, at 70 deg.
  EXPECT_EQ(sky.DeepSky[galaxies[0].Object.Index].Id, "NGC 5194");
  EXPECT_NEAR(galaxies[0].BestAltitudeDeg, 77.8, 0.1);
}

TEST(AltitudePlot, SpansTheNightAndDrawsItsParts) {
  const SkyCatalogue sky = SomeDeepSky();
  const ObjectRef objects[] = {{ObjectKind::DeepSky, 0}, {ObjectKind::Body, 5}};
  const AltitudePlot plot = MakeAltitudePlot(sky, objects, kEvening, kTokyo, ShippedEphemeris());
  EXPECT_NEAR(plot.Span.StartMjd, UtOf(7, 52, 21), 60 * kSecond);
  EXPECT_NEAR(plot.Span.EndMjd, UtOf(21, 48, 33), 60 * kSecond);
  ASSERT_EQ(plot.Curves.size(), 2u);
  EXPECT_EQ(plot.Curves[0].Name, "NGC 224");
  EXPECT_EQ(plot.Curves[1].Name, "Jupiter");
  for (const AltitudeCurve& c : plot.Curves) EXPECT_EQ(c.AltitudeDeg.size(), plot.Mjd.size());
  // M31 culminates near 84 deg (90 - 35 + 41.3) at 17:39 on the clock, before sunset.
  EXPECT_NEAR(plot.Curves[0].AltitudeDeg.front(), 83.5, 1.5);

  RecordingSurface surface({800, 450});
  DrawAltitudePlot(plot, surface);
  std::set<int> skyColours;
  for (const DrawOp& op : surface.OpsOf(DrawOp::Kind::kFillBox)) skyColours.insert(op.colour);
  // Day's end, the three twilights and the night.
  EXPECT_EQ(skyColours, (std::set<int>{kLightBlue, kBlue, kGrey, kBlack}));
  EXPECT_EQ(surface.TextsEqual("NGC 224").size(), 1u);
  EXPECT_EQ(surface.TextsEqual("Moon").size(), 1u);
  EXPECT_EQ(surface.TextsEqual("0°").size(), 1u);
  // The horizon: one green line across at the height of the 0 deg label.
  const auto lines = surface.OpsOf(DrawOp::Kind::kLine);
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const DrawOp& op) { return op.colour == kGreen && op.y1 == op.y2; }),
            1);
  // Hour lines at every whole hour of the clock from 17 to 06.
  EXPECT_EQ(surface.TextsEqual("17").size(), 1u);
  EXPECT_EQ(surface.TextsEqual("06").size(), 1u);
}

}  // namespace
}  // namespace kestrava
