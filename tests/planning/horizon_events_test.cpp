#include "planning/horizon_events.h"

#include <gtest/gtest.h>

#include <cmath>

#include "planning/fixed_place_sampler.h"

namespace kestrava {
namespace {

constexpr double kRad = M_PI / 180;
constexpr double kSecond = 1.0 / 86400;
constexpr double kSiderealRate = 360.98564736629;  // degrees of sidereal time per day

// Greenwich mean sidereal time in degrees, Meeus, Astronomical Algorithms,
// 2nd ed., eq. 12.4: the closed form's sidereal time, and the clock the
// samplers are given from the day's start, so that both count the same time.
double MeeusGmstDeg(double mjd) {
  const double d = mjd - 51544.5;
  const double t = d / 36525;
  return std::fmod(280.46061837 + kSiderealRate * d + 0.000387933 * t * t - t * t * t / 38710000,
                   360.0);
}

SiderealClock MeeusClock(double mjd) {
  return {mjd, MeeusGmstDeg(mjd) * kRad};
}

// The closed-form events of a fixed star: the transit where the local
// sidereal time equals the right ascension, rise and set an hour angle
// acos((sin h0 - sin lat sin dec) / (cos lat cos dec)) either side.
struct ClosedForm {
  double transit;
  double semiArcDays;  // NaN when the star does not cross h0
};

ClosedForm StarReference(double ra, double dec, double longitude, double latitude, double h0,
                         double near) {
  double transit = near;
  for (int i = 0; i < 3; ++i) {
    double behind = std::fmod(ra - MeeusGmstDeg(transit) - longitude, 360.0);
    if (behind > 180) behind -= 360;
    if (behind < -180) behind += 360;
    transit += behind / kSiderealRate;
  }
  const double cosH = (std::sin(h0 * kRad) - std::sin(latitude * kRad) * std::sin(dec * kRad)) /
                      (std::cos(latitude * kRad) * std::cos(dec * kRad));
  return {transit, std::fabs(cosH) <= 1 ? std::acos(cosH) / kRad / kSiderealRate : NAN};
}

// 2026 January 15, 0 h UT, and the places of the accuracy tables.
constexpr double kDay = 61055;

TEST(HorizonEvents, FixedStarsMatchTheClosedForm) {
  struct Case {
    const char* what;
    double ra, dec, longitude, latitude, dip;
    DayKind kind;
  } cases[] = {
      {"Vega on the equator", 279.2347, 38.7837, 0, 0, 0, DayKind::RisesOrSets},
      {"Vega at 35 N", 279.2347, 38.7837, 139.7, 35, 0, DayKind::RisesOrSets},
      {"Sirius at 52 N", 101.2872, -16.7161, -0.1, 52, 0, DayKind::RisesOrSets},
      {"Sirius at 52 N below a horizon dipped 0.5 deg", 101.2872, -16.7161, -0.1, 52, 0.5,
       DayKind::RisesOrSets},
      {"Canopus at 33.9 S", 95.9880, -52.6957, 18.4, -33.9, 0, DayKind::RisesOrSets},
      {"Acrux circumpolar at 33.9 S", 186.6496, -63.0991, 18.4, -33.9, 0, DayKind::AlwaysUp},
      {"Sirius at 33.9 S", 101.2872, -16.7161, 18.4, -33.9, 0, DayKind::RisesOrSets},
      {"Arcturus at 69 N", 213.9153, 19.1824, 18.9, 69, 0, DayKind::RisesOrSets},
      {"Vega circumpolar at 69 N", 279.2347, 38.7837, 18.9, 69, 0, DayKind::AlwaysUp},
      {"Canopus never rises at 52 N", 95.9880, -52.6957, -0.1, 52, 0, DayKind::AlwaysDown},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Observer place{c.longitude, c.latitude, 0, c.dip};
    const HorizonDay day =
        FindHorizonDay(FixedPlaceSampler(c.ra, c.dec, place, MeeusClock(kDay)), kDay, c.dip);
    EXPECT_EQ(day.Kind, c.kind);
    const double h0 = -kHorizonRefractionDeg - c.dip;
    ASSERT_FALSE(day.Transits.empty());
    const ClosedForm reference =
        StarReference(c.ra, c.dec, c.longitude, c.latitude, h0, day.Transits.front());
    EXPECT_NEAR(day.Transits.front(), reference.transit, 2 * kSecond);
    for (const double transit : day.Transits) {
      EXPECT_GE(transit, kDay);
      EXPECT_LT(transit, kDay + 1);
    }
    if (c.kind != DayKind::RisesOrSets) {
      EXPECT_TRUE(std::isnan(reference.semiArcDays));
      EXPECT_TRUE(day.Rises.empty() && day.Sets.empty());
      continue;
    }
    ASSERT_FALSE(day.Rises.empty() || day.Sets.empty());
    // The day's rises and sets belong to the day's transit or to the one a
    // sidereal day before or after it.
    const auto nearest = [&](double event, double sign) {
      double best = 1e9;
      for (int k = -1; k <= 1; ++k) {
        const double candidate =
            reference.transit + k / (kSiderealRate / 360) + sign * reference.semiArcDays;
        if (std::fabs(candidate - event) < std::fabs(best - event)) best = candidate;
      }
      return best;
    };
    for (const double rise : day.Rises) EXPECT_NEAR(rise, nearest(rise, -1), 2 * kSecond);
    for (const double set : day.Sets) EXPECT_NEAR(set, nearest(set, +1), 2 * kSecond);
  }
}

TEST(HorizonEvents, ADayHoldsEverySetOfAStarThatSetsTwice) {
  // A star on the equator seen from the equator sets 3 minutes after the
  // day's midnight and again a sidereal day later, 4 minutes before the next.
  const double h0 = -kHorizonRefractionDeg;
  const double semiArc = std::acos(std::sin(h0 * kRad)) / kRad / kSiderealRate;
  const double firstSet = kDay + 3.0 / 1440;
  const double ra = MeeusGmstDeg(firstSet - semiArc);
  const HorizonDay day =
      FindHorizonDay(FixedPlaceSampler(ra, 0, {0, 0, 0}, MeeusClock(kDay)), kDay, 0);
  ASSERT_EQ(day.Sets.size(), 2u);
  EXPECT_NEAR(day.Sets[0], firstSet, 2 * kSecond);
  EXPECT_NEAR(day.Sets[1], firstSet + 360 / kSiderealRate, 2 * kSecond);
  EXPECT_EQ(day.Rises.size(), 1u);
  EXPECT_EQ(day.Transits.size(), 1u);
}

// The passage above the horizon at a moment: a star's rise, transit and set
// by the closed form, the one in progress when it is up, the next when it is
// down, none where it never sets.
TEST(HorizonEvents, ThePassageAtAMomentMatchesTheClosedForm) {
  const struct {
    const char* what;
    double ra, dec, longitude, latitude, dip;
    double fromTransitDays;  // the moment asked about
    bool up;
  } cases[] = {
      {"Sirius at 52 N at its transit", 101.2872, -16.7161, -0.1, 52, 0, 0, true},
      {"two hours before, below a dipped horizon", 101.2872, -16.7161, -0.1, 52, 0.5, -2.0 / 24,
       true},
      {"Sirius at 52 N half a day later, down", 101.2872, -16.7161, -0.1, 52, 0, 0.5, false},
      {"Vega circumpolar at 69 N", 279.2347, 38.7837, 18.9, 69, 0, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const double h0 = -kHorizonRefractionDeg - c.dip;
    const ClosedForm reference =
        StarReference(c.ra, c.dec, c.longitude, c.latitude, h0, kDay + 0.5);
    const HorizonPassage pass = FindHorizonPassage(
        FixedPlaceSampler(c.ra, c.dec, {c.longitude, c.latitude, 0, c.dip}, MeeusClock(kDay)),
        reference.transit + c.fromTransitDays, c.dip);
    EXPECT_EQ(pass.Up, c.up);
    if (std::isnan(reference.semiArcDays)) {
      EXPECT_FALSE(pass.Rise || pass.Set);
      EXPECT_EQ(pass.Kind, DayKind::AlwaysUp);
      continue;
    }
    // Down, it is the next passage: a sidereal day on.
    const double transit = reference.transit + (c.up ? 0 : 360 / kSiderealRate);
    ASSERT_TRUE(pass.Rise && pass.Transit && pass.Set);
    EXPECT_NEAR(*pass.Rise, transit - reference.semiArcDays, 2 * kSecond);
    EXPECT_NEAR(*pass.Transit, transit, 2 * kSecond);
    EXPECT_NEAR(*pass.Set, transit + reference.semiArcDays, 2 * kSecond);
  }
}

TEST(HorizonEvents, TheHorizonAltitudeCountsLimbParallaxAndDip) {
  struct Case {
    const char* what;
    BodySample sample;
    double dip;
    double altitudeArcmin;
  } cases[] = {
      {"a star or a planet's centre", {}, 0, -34},
      {"the Sun's upper limb", {0, 0, 16.0 / 60, 0}, 0, -50},
      {"the Moon: limb and parallax", {0, 0, 15.5 / 60, 57.0 / 60}, 0, 7.5},
      {"a star below a horizon dipped 0.3 deg", {}, 0.3, -34 - 18},
      {"the Sun's limb below a dipped horizon", {0, 0, 16.0 / 60, 0}, 0.25, -50 - 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_NEAR(RiseSetAltitudeDeg(c.sample, c.dip) * 60, c.altitudeArcmin, 1e-9);
  }
}

TEST(HorizonEvents, TwilightAndThePolarDay) {
  // A point at the Sun's declination of mid-January and of midsummer,
  // standing in for the Sun (the twilights are its centre crossing -6, -12
  // and -18 degrees, without refraction).
  const Observer london{-0.1, 52, 0};
  const BodySampler winterSun = FixedPlaceSampler(296.0, -21.1, london, MeeusClock(kDay));
  for (const double depth : {kCivilTwilightDeg, kNauticalTwilightDeg, kAstronomicalTwilightDeg}) {
    SCOPED_TRACE(depth);
    const TwilightDay twilight = FindTwilightDay(winterSun, kDay, depth);
    ASSERT_EQ(twilight.Dawns.size(), 1u);
    ASSERT_EQ(twilight.Dusks.size(), 1u);
    const ClosedForm reference = StarReference(296.0, -21.1, -0.1, 52, depth, kDay + 0.5);
    EXPECT_NEAR(twilight.Dawns[0], reference.transit - reference.semiArcDays, 2 * kSecond);
    EXPECT_NEAR(twilight.Dusks[0], reference.transit + reference.semiArcDays, 2 * kSecond);
  }
  // At 69 N in June the Sun neither sets nor reaches the twilights.
  const double june21 = 61212;
  const BodySampler midsummerSun =
      FixedPlaceSampler(90.0, 23.44, {18.9, 69, 0}, MeeusClock(june21));
  const HorizonDay day = FindHorizonDay(midsummerSun, june21, 0);
  EXPECT_EQ(day.Kind, DayKind::AlwaysUp);
  EXPECT_TRUE(day.Rises.empty() && day.Sets.empty());
  EXPECT_EQ(day.Transits.size(), 1u);
  const TwilightDay civil = FindTwilightDay(midsummerSun, june21, kCivilTwilightDeg);
  EXPECT_TRUE(civil.Dawns.empty() && civil.Dusks.empty());
}

TEST(FindAltitudeCrossings, FindsEveryCrossingInTimeOrder) {
  // A body whose altitude is a sine of period 0.3 days crosses 0 every 0.15
  // days: six times in the day, each within a second of the known instant.
  const BodySampler wave = [](double t) {
    BodySample s;
    s.AltitudeDeg = 10 * std::sin(2 * M_PI * t / 0.3);
    return s;
  };
  const std::vector<AltitudeCrossing> crossings = FindAltitudeCrossings(
      wave, [](const BodySample&) { return 0.0; }, 0.01, 1.0);
  ASSERT_EQ(crossings.size(), 6u);
  for (size_t i = 0; i < crossings.size(); ++i) {
    EXPECT_NEAR(crossings[i].MjdUt, 0.15 * (i + 1), kSecond);
    EXPECT_EQ(crossings[i].Rising, i % 2 == 1);
  }
}

TEST(FindAltitudeCrossings, FindsADipShorterThanTheSampleStep) {
  // The altitude dips below zero for 5.8 minutes between two samples 10
  // minutes apart, as the Sun just below the horizon near a polar circle.
  const double bottom = 0.5 + 0.0035;
  const BodySampler dip = [bottom](double t) {
    BodySample s;
    s.AltitudeDeg = 0.3 * std::pow((t - bottom) / 0.01, 2) - 0.012;
    return s;
  };
  const std::vector<AltitudeCrossing> crossings = FindAltitudeCrossings(
      dip, [](const BodySample&) { return 0.0; }, 0, 1.0);
  ASSERT_EQ(crossings.size(), 2u);
  EXPECT_NEAR(crossings[0].MjdUt, bottom - 0.002, kSecond);
  EXPECT_FALSE(crossings[0].Rising);
  EXPECT_NEAR(crossings[1].MjdUt, bottom + 0.002, kSecond);
  EXPECT_TRUE(crossings[1].Rising);
}

}  // namespace
}  // namespace kestrava
