#include "search/sky_object.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "astro/compute_sky.h"
#include "astro/refraction.h"
#include "astro/shipped_ephemeris.h"
#include "erfa_reference.h"

namespace kestrava {
namespace {

// The difference of two azimuths, degrees, folded into [-180, 180).
double AzimuthApart(double a, double b) {
  return std::remainder(a - b, 360);
}

// The angle between two places of the sky by azimuth and altitude, degrees.
double ArcBetween(double azimuthA, double altitudeA, double azimuthB, double altitudeB) {
  const double d = M_PI / 180;
  const double cosine =
      std::sin(altitudeA * d) * std::sin(altitudeB * d) +
      std::cos(altitudeA * d) * std::cos(altitudeB * d) * std::cos((azimuthA - azimuthB) * d);
  return std::acos(std::min(1.0, cosine)) / d;
}

// A star, a deep-sky object and a constellation's label each stand where
// ERFA puts their J2000 place at the instant, by the true method to its
// precision; by the classic method, which draws catalogue places as they
// stand (26 years of precession since J2000) on its own clock, within a
// degree, its azimuth counted from the north as well.
TEST(SkyObject, EveryKindStandsWhereErfaPutsItsCataloguePlace) {
  SkyCatalogue catalogue = CatalogueOfBodies();
  NamedStar vega;
  vega.RaJ2000 = 279.2347;
  vega.DecJ2000 = 38.7837;
  vega.ProperName = "Vega";
  catalogue.Stars = {vega};
  DeepSkyObject m42;
  m42.Id = "NGC 1976";
  m42.RaJ2000 = 83.8221;
  m42.DecJ2000 = -5.3911;
  catalogue.DeepSky = {m42};
  ConstellationName leo;
  leo.Name = "Leo";
  leo.Abbreviation = "Leo";
  leo.RaJ2000 = 160;
  leo.DecJ2000 = 15;
  catalogue.Constellations = {leo};
  const Observer tokyo{139.7, 35, 0};
  // 2026-01-15 12:00 UT, 21:00 in Tokyo.
  const Instant at{61055.5, 9.0 / 24};
  const SkySnapshot trueSky = ComputeSkySnapshot(SkyMethod::True, at, tokyo, &ShippedEphemeris());
  const SkySnapshot classicSky = ComputeSkySnapshot(SkyMethod::Classic, at, tokyo);
  for (const ObjectRef ref : {ObjectRef{ObjectKind::Star, 0}, ObjectRef{ObjectKind::DeepSky, 0},
                              ObjectRef{ObjectKind::Constellation, 0}}) {
    const SkyObject object = SkyObjectOf(catalogue, ref, trueSky);
    SCOPED_TRACE(object.Name);
    ASSERT_TRUE(object.Catalogue && object.At);
    EXPECT_FALSE(object.Body || object.At->Body);
    const ErfaPlace erfa = ErfaStarPlace(object.Catalogue->Ra, object.Catalogue->Dec, at.Mjd,
                                         tokyo.Longitude, tokyo.Latitude);
    EXPECT_NEAR(object.At->Drawn.Ra, erfa.RaOfDateDeg, 0.5 / 3600);
    EXPECT_NEAR(object.At->Drawn.Dec, erfa.DecOfDateDeg, 0.5 / 3600);
    EXPECT_NEAR(AzimuthApart(object.At->AzimuthDeg, erfa.AzimuthDeg), 0, 0.005);
    EXPECT_NEAR(object.At->AltitudeDeg, RefractedAltitudeDeg(erfa.AirlessAltitudeDeg), 0.005);

    const SkyObject classic = SkyObjectOf(catalogue, ref, classicSky);
    ASSERT_TRUE(classic.At);
    EXPECT_EQ(classic.At->Drawn.Ra, object.Catalogue->Ra);
    EXPECT_LT(ArcBetween(classic.At->AzimuthDeg, classic.At->AltitudeDeg, erfa.AzimuthDeg,
                         erfa.AirlessAltitudeDeg),
              1.0);
  }
}

// A body's record is the snapshot's own entry, seen from the place: the
// Moon's parallax puts its place of date away from the geocentric one, and its magnitude is that of
// the instant.
TEST(SkyObject, ABodyIsTheSnapshotsEntrySeenFromThePlace) {
  const SkyCatalogue catalogue = CatalogueOfBodies();
  const SkySnapshot sky = ComputeSkySnapshot(SkyMethod::True, {61055.5, 9.0 / 24},
                                             Observer{139.7, 35, 0}, &ShippedEphemeris());
  uint32_t moon = 0;
  while (catalogue.Bodies[moon].Name != kMoonName) ++moon;
  const SkyObject object = SkyObjectOf(catalogue, {ObjectKind::Body, moon}, sky);
  ASSERT_TRUE(object.At && object.At->Body && object.Body);
  EXPECT_FALSE(object.Catalogue);
  EXPECT_EQ(object.Type, "moon");
  const TrueBodyPlaces& places = *object.At->Body->True;
  EXPECT_EQ(object.At->Drawn.Ra, places.Topocentric.Ra);
  EXPECT_EQ(object.At->AltitudeDeg, places.Altitude);
  EXPECT_GT(std::hypot(places.Topocentric.Ra - places.Apparent.Ra,
                       places.Topocentric.Dec - places.Apparent.Dec),
            0.05);
  EXPECT_EQ(object.Magnitude, places.Magnitude);
  // Without an instant it has its names and kind but no place or magnitude.
  const SkyObject named = SkyObjectOf(catalogue, {ObjectKind::Body, moon});
  EXPECT_EQ(named.Name, kMoonName);
  EXPECT_FALSE(named.At || named.Magnitude);
}

}  // namespace
}  // namespace kestrava
