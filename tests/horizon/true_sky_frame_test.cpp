#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "astro/compute_sky.h"
#include "astro/ephemeris_file.h"
#include "common/named_body.h"
#include "horizon/horizon_projector.h"

namespace kestrava {
namespace {

const Ephemeris& Shipped() {
  static EphemerisFile file;
  static CollectedMessages messages;
  const Ephemeris* ephemeris = file.In(KESTRAVA_DATA_DIR, messages);
  if (!ephemeris) std::abort();
  return *ephemeris;
}

double Distance(ViewPoint a, ViewPoint b) {
  return std::hypot(a.X - b.X, a.Y - b.Y);
}

// ERFA's observed place of a catalogue star (ICRS, at rest) for a standard
// atmosphere: altitude and azimuth from the south through west, degrees.
struct Observed {
  double Altitude, Azimuth;
};
Observed ErfaObserved(double raDeg, double decDeg, double mjd, const Observer& where) {
  double aob, zob, hob, dob, rob, eo;
  const int status =
      eraAtco13(raDeg * ERFA_DD2R, decDeg * ERFA_DD2R, 0, 0, 0, 0, ERFA_DJM0, mjd, 0,
                where.Longitude * ERFA_DD2R, where.Latitude * ERFA_DD2R, where.ElevationMetres, 0,
                0, 1010, 10, 0, 0.55, &aob, &zob, &hob, &dob, &rob, &eo);
  EXPECT_GE(status, 0);
  return {90 - zob * ERFA_DR2D, std::fmod(aob * ERFA_DR2D + 180, 360)};
}

TEST(TrueSkyFrame, StarsAreDrawnAtTheirObservedPlaces) {
  // Sirius, Vega, Polaris and Betelgeuse from Berlin and Sydney.
  const struct {
    double ra, dec, mjd;
    Observer where;
  } cases[] = {
      {101.287155, -16.716116, 61394.9, {13.40, 52.52, 0}},
      {279.234735, 38.783689, 61394.6, {13.40, 52.52, 0}},
      {37.954561, 89.264109, 51544.5, {13.40, 52.52, 0}},
      {88.792939, 7.407064, 58119.5, {151.21, -33.87, 0}},
  };
  const ViewState view;
  for (const auto& c : cases) {
    const SkySnapshot sky = ComputeSkySnapshot(SkyMethod::True, {c.mjd, 0}, c.where, &Shipped());
    const SkySnapshot classic = ComputeSkySnapshot(SkyMethod::Classic, {c.mjd, 0}, c.where);
    const Observed reference = ErfaObserved(c.ra, c.dec, c.mjd, c.where);
    ASSERT_GT(reference.Altitude, 10) << c.ra;
    const ViewPoint expected = ProjectToView(view, reference.Altitude, reference.Azimuth);
    const Projected drawn = HorizonProjector(view, sky).Forward(J2000Place{c.ra, c.dec});
    const Projected plain = HorizonProjector(view, classic).Forward(J2000Place{c.ra, c.dec});
    ASSERT_TRUE(drawn.Shown && plain.Shown);
    // 0.02 units of the 400 from zenith to horizon: 16 arcseconds.
    EXPECT_LT(Distance(drawn.Point, expected), 0.02) << c.ra;
    EXPECT_GT(Distance(plain.Point, expected), 0.05)
        << "the classic sky: no precession, no air " << c.ra;
  }
}

TEST(TrueSkyFrame, RefractionLiftsTheSettingSunAboveTheHorizon) {
  // Berlin on 2026-06-21: minute by minute through the evening until the
  // Sun's airless centre has just gone below the horizon.
  const Observer berlin{13.40, 52.52, 34};
  std::optional<SkySnapshot> found;
  for (double mjd = 61212.75; mjd < 61212.95 && !found; mjd += 1.0 / 1440) {
    SkySnapshot sky = ComputeSkySnapshot(SkyMethod::True, {mjd, 0}, berlin, &Shipped());
    const double airless = NamedBody(sky, "Sun").True->AirlessAltitude;
    if (airless < -0.1 && airless > -0.4) found = sky;
  }
  ASSERT_TRUE(found);
  const SkySnapshot& sky = *found;
  const SolarSystemObject& sun = NamedBody(sky, "Sun");
  // About half a degree of refraction at the horizon (Saemundsson; 34' in
  // the almanacs' rule of thumb).
  EXPECT_NEAR(sun.True->Altitude - sun.True->AirlessAltitude, 0.5, 0.1);
  const ViewState view;
  EXPECT_TRUE(HorizonProjector(view, sky).Forward(sun.Drawn).Shown) << "drawn, seen above";
  EXPECT_NEAR(HorizontalOf(sky, sun.Drawn).Altitude, sun.True->Altitude, 1e-4);
  // Without the air the same place is under the horizon.
  SkySnapshot airless = sky;
  airless.Method = SkyMethod::Classic;
  EXPECT_FALSE(HorizonProjector(view, airless).Forward(sun.Drawn).Shown);
}

TEST(TrueSkyFrame, BodiesAreDrawnFromTheObserverAndCataloguePlacesGoBothWays) {
  const Observer tokyo{139.69, 35.69, 40};
  const SkySnapshot sky = ComputeSkySnapshot(SkyMethod::True, {61055.5, 0}, tokyo, &Shipped());
  ASSERT_EQ(sky.Method, SkyMethod::True);
  EXPECT_GT(sky.DeltaTSeconds, 60);
  ASSERT_EQ(sky.Bodies.size(), 22u);  // the Sun, Moon and planets, and 12 planets' moons
  for (const SolarSystemObject& body : sky.Bodies) {
    ASSERT_TRUE(body.True) << body.Name;
    EXPECT_EQ(body.Drawn.Ra, body.True->Topocentric.Ra) << body.Name;
    // The view turns a body to its horizon as the records do, to the last
    // digits (its azimuth is single precision).
    const HorizontalPosition seen = HorizontalOf(sky, body.Drawn);
    EXPECT_NEAR(seen.Altitude, body.True->Altitude, 1e-9) << body.Name;
    // The views count azimuth from the south, the records from the north.
    EXPECT_NEAR(std::remainder(seen.Azimuth - body.True->Azimuth - 180, 360), 0, 3e-5) << body.Name;
  }
  // The Moon's parallax: up to a degree between the geocentric and the
  // observer's place.
  const TrueBodyPlaces& moon = *NamedBody(sky, "Moon").True;
  const double moonShift =
      std::hypot((moon.Topocentric.Ra - moon.Apparent.Ra) * std::cos(moon.Apparent.Dec * ERFA_DD2R),
                 moon.Topocentric.Dec - moon.Apparent.Dec);
  EXPECT_GT(moonShift, 0.1);
  EXPECT_LT(moonShift, 1.05);
  for (const J2000Place star :
       {J2000Place{0, 0}, J2000Place{359.999, 89.9}, J2000Place{101.287, -16.716}}) {
    const J2000Place back = sky.Catalogue.CatalogueOf(sky.Catalogue.Drawn(star));
    EXPECT_NEAR(std::remainder(back.Ra - star.Ra, 360) * std::cos(star.Dec * ERFA_DD2R), 0, 1e-9);
    EXPECT_NEAR(back.Dec, star.Dec, 1e-9);
    // The catalogue's short way to the horizon gives what the long one does.
    const HorizontalPosition quick = CatalogueHorizontalOf(sky, star);
    const HorizontalPosition slow = HorizontalOf(sky, sky.Catalogue.Drawn(star));
    EXPECT_NEAR(quick.Altitude, slow.Altitude, 1e-4) << star.Ra;
    EXPECT_NEAR(std::remainder(quick.Azimuth - slow.Azimuth, 360), 0, 1e-3) << star.Ra;
  }
  // Without an ephemeris the sky is the classic one and says so.
  EXPECT_EQ(ComputeSkySnapshot(SkyMethod::True, {61055.5, 0}, tokyo).Method, SkyMethod::Classic);
}

}  // namespace
}  // namespace kestrava
