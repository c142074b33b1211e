/*
 * Checks imported satellites from element file to screen: where they are drawn, how search finds
 * them and what their card says. Every test starts from a fixture that imports a sample into a
 * temporary folder, adds magnitudes and loads the result into one catalogue. Drawn places are
 * turned to the horizon by ERFA, not by the program's own code, and compared with rows that
 * PyEphem computed beforehand. The card test takes one satellite through two moments, one during a
 * pass and one three weeks later.
 */
#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "astro/compute_sky.h"
#include "astro/shipped_ephemeris.h"
#include "catalog/temp_dir.h"
#include "common/angles.h"
#include "elements/element_store.h"
#include "observing/card_rows.h"
#include "observing/object_now.h"
#include "satellites/satellite_store.h"
#include "search/body_ref.h"
#include "search/name_index.h"
#include "search/object_card.h"

namespace kestrava {
namespace {

// ERFA takes a Julian date in two parts; passing this offset and the MJD separately keeps the
// precision that one sum of about 2.4 million days would lose.
constexpr double kMjdZero = 2400000.5;
// TT - UTC in 2018, seconds.
constexpr double kTtMinusUtc2018 = 69.184;

// The gpredict sample imported as a group, with the ISS's and HST's standard magnitudes.
class SatelliteSky : public ::testing::Test {
 protected:
  // The order matters. An ofstream creates no folders, so the import has to come before the
  // magnitudes are written, and the temporary stream closes at the end of its statement, so the
  // text is on disk before the elements are loaded. A failed ASSERT here keeps the test body from
  // running.
  void SetUp() override {
    ImportResult result;
    std::string error;
    ASSERT_TRUE(ImportElementFile(
        dir_.Path(), KESTRAVA_TESTS_DIR "/data/satellites/gpredict_sample.tle", result, error))
        << error;
    std::ofstream(dir_.Path() / kSatelliteFolderName / "magnitudes.txt")
        << "25544 -1.8\n20580 2.2\n";
    CollectedMessages messages;
    sky_ = CatalogueOfBodies(LoadShownElements(dir_.Path(), messages));
    ASSERT_TRUE(messages.All().empty()) << messages.All().front();
  }

  // Numbers are compared as text without leading zeros, so 7276 matches "7276" but would not match
  // "07276". An unknown number fails the test without stopping it and gives an empty name.
  std::string NameOf(int catalogNumber) const {
    for (const ImportedSatellite& s : sky_.Imported->Satellites)
      if (s.Number == std::to_string(catalogNumber)) return s.Name;
    ADD_FAILURE() << "no satellite " << catalogNumber;
    return {};
  }

  TempDir dir_;
  SkyCatalogue sky_;
};

// Each line of PyEphem's places: where its EarthSatellite stands for an observer.
struct PyEphemPlace {
  int Number = 0;
  Observer Where;
  double UtcMjd = 0, AzimuthDeg = 0, AltitudeDeg = 0, RangeKm = 0;
  bool Eclipsed = false;
};

// Reads whitespace-separated rows, skipping blank lines and # comments. Latitude comes before
// longitude in a row, the reverse of Observer's own order. A file that cannot be opened gives an
// empty list, which the caller's count of 18 catches.
std::vector<PyEphemPlace> PyEphemPlaces() {
  std::ifstream in(KESTRAVA_TESTS_DIR "/data/satellites/sky_pyephem.txt");
  std::vector<PyEphemPlace> places;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    PyEphemPlace p;
    int eclipsed = 0;
    fields >> p.Number >> p.Where.Latitude >> p.Where.Longitude >> p.Where.ElevationMetres >>
        p.UtcMjd >> p.AzimuthDeg >> p.AltitudeDeg >> p.RangeKm >> eclipsed;
    p.Eclipsed = eclipsed != 0;
    places.push_back(p);
  }
  return places;
}

TEST_F(SatelliteSky, DrawnPlacesAgreeWithPyEphemWithinAnArcminute) {
  const std::vector<PyEphemPlace> places = PyEphemPlaces();
  ASSERT_EQ(places.size(), 18u);
  for (const PyEphemPlace& p : places) {
    SCOPED_TRACE(std::to_string(p.Number) + " at " + std::to_string(p.UtcMjd));
    const SkySnapshot snapshot = ComputeSkySnapshot(SkyMethod::True, {p.UtcMjd, 0}, p.Where,
                                                    &ShippedEphemeris(), sky_.Imported.get());
    const SolarSystemObject* body = FindBody(snapshot.Bodies, NameOf(p.Number));
    ASSERT_TRUE(body && body->Satellite);
    // The drawn place of date turned to the horizon by ERFA's sidereal time.
    const double tt = p.UtcMjd + kTtMinusUtc2018 / 86400;
    // Local hour angle is Greenwich sidereal time plus east longitude minus right ascension. UTC
    // stands in for UT1: they differ by less than 0.9 s, at most about 14 arcseconds of turning,
    // well inside the arcminute allowed.
    const double hourAngle = eraGst06a(kMjdZero, p.UtcMjd, kMjdZero, tt) +
                             DegreesToRadians(p.Where.Longitude - body->Drawn.Ra);
    double az = 0, alt = 0;
    eraHd2ae(hourAngle, DegreesToRadians(body->Drawn.Dec), DegreesToRadians(p.Where.Latitude), &az,
             &alt);
    const double arcminute = 1.0 / 60;
    EXPECT_NEAR(RadiansToDegrees(alt), p.AltitudeDeg, arcminute);
    // The remainder folds the difference across north, so 359.99 against 0.01 counts as -0.02 and
    // not 359.98. The cosine turns azimuth into arc on the sky: at 60 degrees up, 2 arcminutes of
    // azimuth are only 1 of arc.
    EXPECT_NEAR(std::remainder(RadiansToDegrees(az) - p.AzimuthDeg, 360) *
                    std::cos(DegreesToRadians(p.AltitudeDeg)),
                0, arcminute);
    EXPECT_NEAR(body->Satellite->RangeKm, p.RangeKm, 1);
    EXPECT_EQ(body->Satellite->Sunlit, !p.Eclipsed);
  }
}

// Only the first match is checked, so others may follow it. The cases cover part of a name, lower
// case and a catalogue number typed alone.
TEST_F(SatelliteSky, SearchFindsASatelliteByNameAndCatalogueNumber) {
  const NameIndex index(sky_);
  const struct {
    const char* Typed;
    const char* Name;
  } cases[] = {{"ISS", "ISS (ZARYA)"}, {"25544", "ISS (ZARYA)"}, {"zarya", "ISS (ZARYA)"},
               {"20580", "HST"},       {"7276", "MOLNIYA 2-9"},  {"noaa 19", "NOAA 19"}};
  for (const auto& c : cases) {
    const SearchAnswer answer = index.Find(c.Typed);
    ASSERT_FALSE(answer.Matches.empty()) << c.Typed;
    EXPECT_EQ(answer.Matches.front().Object, BodyRef(sky_, c.Name)) << c.Typed;
  }
}

TEST_F(SatelliteSky, TheCardGivesRangeLightElementAgeAndNextPasses) {
  // Longitude comes first, east positive, then latitude and metres of elevation.
  const Observer sydney{151.2093, -33.8688, 58};
  // PyEphem has the ISS 37.7 degrees up and sunlit then, 1.0 days from its epoch.
  const LookMoment up{58139.88958333, 0};
  const ObjectRef iss = BodyRef(sky_, "ISS (ZARYA)");
  const ObjectNow now = ComputeObjectNow(sky_, iss, up, sydney, ShippedEphemeris());
  ASSERT_TRUE(now.Satellite);
  EXPECT_TRUE(now.Passage.Up);
  ASSERT_FALSE(now.NextPasses.empty());
  EXPECT_LE(now.NextPasses.size(), kCardSatellitePasses);
  // The pass in progress comes first.
  EXPECT_LT(now.NextPasses.front().Rise.UtcMjd, up.MjdUt);
  EXPECT_GT(now.NextPasses.front().Set.UtcMjd, up.MjdUt);
  ASSERT_TRUE(now.BodyMagnitude);

  // Keeps the first row when a label repeats. The map is returned by value and left mutable
  // because operator[] below needs it so.
  const auto rowsOf = [](const std::vector<CardRow>& rows) {
    std::map<std::string, std::string> byLabel;
    for (const CardRow& row : rows) byLabel.emplace(row.Label, row.Value);
    return byLabel;
  };
  const ObjectCard card = MakeObjectCard(sky_, iss);
  auto rows = rowsOf(CardRows(card, now));
  // stod reads the leading number and stops at the unit; the next check covers the unit itself.
  EXPECT_NEAR(std::stod(rows["Range"]), 648.5, 1) << "PyEphem's, in " << rows["Range"];
  EXPECT_EQ(rows["Range"].substr(rows["Range"].size() - 3), " km");
  EXPECT_EQ(rows["Light"], "sunlit");
  EXPECT_EQ(rows["Elements"], "epoch 2018-01-20, 1.0 days old");
  // rfind from position 0 can match only at the very start, so this tests a prefix.
  EXPECT_EQ(rows["Pass"].rfind("rises ", 0), 0u) << rows["Pass"];
  // count is used because operator[] would insert the missing label and return an empty value.
  EXPECT_EQ(rows.count("Rise"), 0u);
  EXPECT_EQ(rows.count("Distance"), 0u);

  // Three weeks on the elements have grown stale, and the ISS is down.
  const LookMoment later{up.MjdUt + 21, 0};
  // 21 days after a moment already 1.0 days past the epoch makes 22.0, beyond the two weeks at
  // which the row adds its warning. The card is reused, since only the second argument depends on
  // the time.
  const ObjectNow stale = ComputeObjectNow(sky_, iss, later, sydney, ShippedEphemeris());
  rows = rowsOf(CardRows(card, stale));
  EXPECT_NE(rows["Elements"].find("22.0 days old: over two weeks"), std::string::npos)
      << rows["Elements"];
}

}  // namespace
}  // namespace kestrava
