#include "observing/object_now.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "astro/apparent_frame.h"
#include "astro/refraction.h"
#include "astro/shipped_ephemeris.h"
#include "common/angle_text.h"
#include "common/decimal_comma_locale.h"
#include "erfa_reference.h"
#include "observing/card_rows.h"
#include "search/body_ref.h"
#include "search/object_card.h"

namespace kestrava {
namespace {

// The solar-system objects, two stars and a galaxy, as the name files hold them.
SkyCatalogue SmallSky() {
  SkyCatalogue sky = CatalogueOfBodies();
  NamedStar vega;
  vega.RaJ2000 = 279.2347;
  vega.DecJ2000 = 38.7837;
  vega.ProperName = "Vega";
  NamedStar canopus;
  canopus.RaJ2000 = 95.9880;
  canopus.DecJ2000 = -52.6957;
  canopus.ProperName = "Canopus";
  sky.Stars = {vega, canopus};
  DeepSkyObject m31;
  m31.Id = "NGC 224";
  m31.RaJ2000 = 10.6847;
  m31.DecJ2000 = 41.2690;
  sky.DeepSky = {m31};
  return sky;
}

const Observer kTokyo{139.7, 35, 0};
const Observer kTromso{18.9, 69, 0};
// 2026-01-15 21:00 on the clock 9 hours ahead of UT.
constexpr LookMoment kEvening{61055.5, 9.0 / 24};

TEST(ObjectNow, FixedPlacesAgreeWithErfa) {
  const SkyCatalogue sky = SmallSky();
  const ObjectRef objects[] = {
      {ObjectKind::Star, 0}, {ObjectKind::Star, 1}, {ObjectKind::DeepSky, 0}};
  for (const ObjectRef object : objects) {
    const auto j2000 = SkyObjectOf(sky, object).Catalogue;
    ASSERT_TRUE(j2000);
    SCOPED_TRACE(j2000->Ra);
    const ObjectNow now = ComputeObjectNow(sky, object, kEvening, kTokyo, ShippedEphemeris());
    const ErfaPlace ref =
        ErfaStarPlace(j2000->Ra, j2000->Dec, kEvening.MjdUt, kTokyo.Longitude, kTokyo.Latitude);
    EXPECT_NEAR(now.RaOfDateDeg, ref.RaOfDateDeg, 1.0 / 3600);
    EXPECT_NEAR(now.DecOfDateDeg, ref.DecOfDateDeg, 1.0 / 3600);
    EXPECT_NEAR(now.AzimuthDeg, ref.AzimuthDeg, 0.01);
    EXPECT_NEAR(now.AltitudeDeg, RefractedAltitudeDeg(ref.AirlessAltitudeDeg), 0.01);
    EXPECT_FALSE(now.SunTwilights || now.MoonIlluminated || now.DistanceAu);
    // Its passage, in progress or next, begins and ends on the horizon and
    // holds the moment only when it is up.
    const HorizonPassage& pass = now.Passage;
    ASSERT_TRUE(pass.Rise && pass.Set);
    EXPECT_EQ(pass.Up, now.AltitudeDeg > 0);
    EXPECT_EQ(pass.Up, *pass.Rise < kEvening.MjdUt);
    EXPECT_GT(*pass.Set, kEvening.MjdUt);
    for (const double t : {*pass.Rise, *pass.Set}) {
      const ErfaPlace then =
          ErfaStarPlace(j2000->Ra, j2000->Dec, t, kTokyo.Longitude, kTokyo.Latitude);
      EXPECT_NEAR(then.AirlessAltitudeDeg, -kHorizonRefractionDeg, 0.02);
    }
  }
}

// The shipped named stars move with the motions of STARMOVE.TBL: the card's
// place of date of Barnard's Star and 61 Cyg A in 1900 and 2100 is ERFA's
// with those motions (Barnard's Star without a parallax, as the file has it).
TEST(ObjectNow, NamedStarsMoveAsErfaMovesThem) {
  CollectedMessages messages;
  const SkyCatalogue sky = LoadSkyCatalogue(KESTRAVA_DATA_DIR, messages);
  ASSERT_TRUE(messages.All().empty());
  const struct {
    int hip;
    double pmRa, pmDec, parallaxMas;
  } stars[] = {{87937, -798.8, 10277.3, 0}, {104214, 4155.1, 3258.9, 287.1}};
  for (const auto& star : stars) {
    const auto found = std::find_if(sky.Stars.begin(), sky.Stars.end(),
                                    [&](const NamedStar& s) { return s.Hip == star.hip; });
    ASSERT_NE(found, sky.Stars.end()) << star.hip;
    const ObjectRef object{ObjectKind::Star, static_cast<uint32_t>(found - sky.Stars.begin())};
    const double ra = found->RaJ2000 * ERFA_DD2R, dec = found->DecJ2000 * ERFA_DD2R;
    for (const LookMoment moment : {LookMoment{15020.5, 0}, LookMoment{88068.5, 0}}) {
      const ObjectNow now = ComputeObjectNow(sky, object, moment, kTokyo, ShippedEphemeris());
      const double tt = MakeApparentFrame(moment.MjdUt, ShippedEphemeris()).TtJd;
      double ri = 0, di = 0, eo = 0;
      eraAtci13(ra, dec, star.pmRa * ERFA_DMAS2R / std::cos(dec), star.pmDec * ERFA_DMAS2R,
                star.parallaxMas / 1000, 0, ERFA_DJM0, tt - ERFA_DJM0, &ri, &di, &eo);
      EXPECT_LT(eraSeps(now.RaOfDateDeg * ERFA_DD2R, now.DecOfDateDeg * ERFA_DD2R, eraAnp(ri - eo),
                        di) * ERFA_DR2AS,
                0.1)
          << star.hip << " at MJD " << moment.MjdUt;
    }
  }
}

TEST(ObjectNow, HowTheDayGoesForEachKindOfObject) {
  const SkyCatalogue sky = SmallSky();
  const struct {
    ObjectRef object;
    Observer place;
    DayKind kind;
    LookMoment moment = kEvening;
  } cases[] = {
      {{ObjectKind::Star, 0}, kTokyo, DayKind::RisesOrSets},
      {{ObjectKind::Star, 0}, kTromso, DayKind::AlwaysUp},    // Vega is circumpolar at 69 N
      {{ObjectKind::Star, 1}, kTromso, DayKind::AlwaysDown},  // Canopus never rises there
      // The polar night on 2025-12-20, the midnight Sun on 2026-06-21.
      {BodyRef(sky, "Sun"), kTromso, DayKind::AlwaysDown, {61029.5, 9.0 / 24}},
      {BodyRef(sky, "Sun"), kTromso, DayKind::AlwaysUp, {61212.5, 9.0 / 24}},
      {BodyRef(sky, "Moon"), kTokyo, DayKind::RisesOrSets},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(SkyObjectOf(sky, c.object).Name);
    const ObjectNow now = ComputeObjectNow(sky, c.object, c.moment, c.place, ShippedEphemeris());
    EXPECT_EQ(now.Passage.Kind, c.kind);
    EXPECT_TRUE(now.Passage.Transit);
    EXPECT_EQ(now.Passage.Rise.has_value(), c.kind == DayKind::RisesOrSets);
  }
}

TEST(ObjectNow, BodiesCarryWhatTheCardShowsOfThem) {
  const SkyCatalogue sky = SmallSky();
  const ObjectNow sun =
      ComputeObjectNow(sky, BodyRef(sky, "Sun"), kEvening, kTokyo, ShippedEphemeris());
  ASSERT_TRUE(sun.SunTwilights);
  // At 21:00 the night is in progress: its dusks have passed in order, its
  // dawns come in the reverse order before the next sunrise.
  const Twilights& t = *sun.SunTwilights;
  const std::optional<double> order[] = {t.Civil.Start,  t.Nautical.Start,   t.Astronomical.Start,
                                         kEvening.MjdUt, t.Astronomical.End, t.Nautical.End,
                                         t.Civil.End,    sun.Passage.Rise};
  for (size_t i = 1; i < std::size(order); ++i) {
    ASSERT_TRUE(order[i - 1] && order[i]);
    EXPECT_LT(*order[i - 1], *order[i]);
  }
  EXPECT_FALSE(sun.DistanceAu);

  const ObjectNow moon =
      ComputeObjectNow(sky, BodyRef(sky, "Moon"), kEvening, kTokyo, ShippedEphemeris());
  ASSERT_TRUE(moon.MoonIlluminated && moon.MoonAgeDays && moon.DistanceAu);
  // New Moon of 2026-01-18 19:52 UT: a thin crescent 26.5 days old.
  EXPECT_NEAR(*moon.MoonAgeDays, 26.6, 0.3);
  EXPECT_LT(*moon.MoonIlluminated, 0.15);
  EXPECT_NEAR(*moon.DistanceAu * 149597870.7, 404000, 3000);

  const ObjectNow jupiter =
      ComputeObjectNow(sky, BodyRef(sky, "Jupiter"), kEvening, kTokyo, ShippedEphemeris());
  ASSERT_TRUE(jupiter.DistanceAu && jupiter.BodyMagnitude);
  // Opposition on 2026-01-10: 4.2 au from the Sun, 4.24 au from the Earth... about 4.25.
  EXPECT_NEAR(*jupiter.DistanceAu, 4.25, 0.1);
  EXPECT_NEAR(*jupiter.BodyMagnitude, -2.7, 0.3);
}

TEST(CardRows, SayWhatTheMomentIs) {
  const SkyCatalogue sky = SmallSky();
  const ObjectRef canopus{ObjectKind::Star, 1};
  const ObjectNow now = ComputeObjectNow(sky, canopus, kEvening, kTromso, ShippedEphemeris());
  const std::vector<CardRow> rows = CardRows(MakeObjectCard(sky, canopus), now);
  const auto value = [&rows](const std::string& label) {
    for (const CardRow& r : rows)
      if (r.Label == label) return r.Value;
    return std::string("(none)");
  };
  EXPECT_EQ(value("Rise, set"), "never rises today");
  EXPECT_EQ(value("Now"), "below the horizon");
  EXPECT_EQ(value("RA, Dec J2000"), "06h 23m 57.1s  -52° 41′ 45″");
  EXPECT_EQ(value("Rise"), "(none)");
  EXPECT_EQ(RightAscensionText(359.99999, HourRange::WithinDay), "00h 00m 00.0s");
  EXPECT_EQ(DeclinationText(-0.5), "-00° 30′ 00″");
}

// A body has no catalogue place; its card gives its place of date and that
// place taken back to J2000 (ERFA's inverse of the apparent place).
TEST(CardRows, ABodysCardGivesItsJ2000PlaceAndItsPlaceOfDate) {
  const SkyCatalogue sky = SmallSky();
  const ObjectRef jupiter = BodyRef(sky, "Jupiter");
  const ObjectNow now = ComputeObjectNow(sky, jupiter, kEvening, kTokyo, ShippedEphemeris());
  ASSERT_TRUE(now.BodyJ2000);
  double tai1 = 0, tai2 = 0, tt1 = 0, tt2 = 0, eo = 0, ra = 0, dec = 0;
  eraUtctai(ERFA_DJM0, kEvening.MjdUt, &tai1, &tai2);
  eraTaitt(tai1, tai2, &tt1, &tt2);
  eraASTROM astrom{};
  eraApci13(tt1, tt2, &astrom, &eo);
  eraAticq(eraAnp(now.RaOfDateDeg * ERFA_DD2R + eo), now.DecOfDateDeg * ERFA_DD2R, &astrom, &ra,
           &dec);
  const double offArcsec =
      eraSeps(now.BodyJ2000->Ra * ERFA_DD2R, now.BodyJ2000->Dec * ERFA_DD2R, ra, dec) / ERFA_DAS2R;
  EXPECT_LT(offArcsec, 0.05);
  const std::vector<CardRow> rows = CardRows(MakeObjectCard(sky, jupiter), now);
  const auto value = [&rows](const std::string& label) {
    for (const CardRow& r : rows)
      if (r.Label == label) return r.Value;
    return std::string("(none)");
  };
  EXPECT_EQ(value("RA, Dec J2000"),
            RightAscensionText(eraAnp(ra) * ERFA_DR2D, HourRange::WithinDay) + "  " +
                DeclinationText(dec * ERFA_DR2D));
  EXPECT_EQ(value("RA, Dec of date"), RightAscensionText(now.RaOfDateDeg, HourRange::WithinDay) +
                                          "  " + DeclinationText(now.DecOfDateDeg));
  EXPECT_NE(value("RA, Dec J2000"), value("RA, Dec of date"));
}

// The window shows the card under the user's locale, which Qt's start gives
// the C library; a German user's decimal comma must not reach the card.
TEST(CardRows, WriteThePointUnderADecimalCommaLocale) {
  SkyCatalogue sky = SmallSky();
  sky.DeepSky[0].Magnitude = 3.44;
  sky.DeepSky[0].MajorArcmin = 189.1;
  sky.DeepSky[0].MinorArcmin = 61.7;
  const ObjectRef objects[] = {
      {ObjectKind::DeepSky, 0}, BodyRef(sky, "Moon"), BodyRef(sky, "Jupiter")};
  const auto rows = [&] {
    std::vector<std::string> lines;
    for (const ObjectRef object : objects) {
      const ObjectNow now = ComputeObjectNow(sky, object, kEvening, kTokyo, ShippedEphemeris());
      for (const CardRow& row : CardRows(MakeObjectCard(sky, object), now))
        lines.push_back(row.Label + ": " + row.Value);
    }
    return lines;
  };
  const std::vector<std::string> plain = rows();
  KESTRAVA_UNDER_DECIMAL_COMMA(locale);
  const std::vector<std::string> comma = rows();
  EXPECT_EQ(comma, plain);
  for (const std::string line : {"Magnitude: 3.44", "Size: 189.1′ × 61.7′"})
    EXPECT_NE(std::find(comma.begin(), comma.end(), line), comma.end()) << line;
}

}  // namespace
}  // namespace kestrava
