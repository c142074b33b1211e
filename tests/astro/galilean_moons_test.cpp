/*
 * Compares the Galilean moons' computed offsets from Jupiter with a reference table. Each row
 * gives a date, a moon and its offsets east and north in arcseconds; the solar system is computed
 * for that date, both bodies are looked up by name, and the distance between the two offsets must
 * stay under the limit.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "astro/apparent_frame.h"
#include "astro/body_sources.h"
#include "shipped_ephemeris.h"

namespace kestrava {
namespace {

// Io, Europa, Ganymede and Callisto beside Jupiter at 20 instants of
// 2015-2035: their geocentric apparent offsets east and north of Jupiter
// within 5 arcseconds of PyEphem's (tests/data/moons/galilean.txt, made by
// tools/reference_galilean_moons.py).
TEST(GalileanMoons, OffsetsFromJupiterAgreeWithPyEphem) {
  std::ifstream in(KESTRAVA_TESTS_DIR "/data/moons/galilean.txt");
  std::string line;
  int compared = 0;
  double worst = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    // Commas become spaces so that the stream operators can split the row.
    std::replace(line.begin(), line.end(), ',', ' ');
    std::istringstream fields(line);
    double mjd = 0, east = 0, north = 0;
    std::string name;
    fields >> mjd >> name >> east >> north;
    const ApparentFrame frame = MakeApparentFrame(mjd, ShippedEphemeris());
    std::vector<SolarSystemObject> bodies;
    FillSolarSystem({SkyMethod::True, mjd, {}, &frame, &ShippedEphemeris()}, bodies);
    const SolarSystemObject* jupiter = FindBody(bodies, "Jupiter");
    const SolarSystemObject* moon = FindBody(bodies, name);
    ASSERT_TRUE(jupiter && moon) << name;
    const OfDatePlace& j = jupiter->True->Apparent;
    const OfDatePlace& m = moon->True->Apparent;
    // The remainder takes the short way round: from 359.9 to 0.1 degrees is 0.2, not -359.8. The
    // cosine of the declination turns right ascension into distance on the sky.
    const double dEast = std::remainder(m.Ra - j.Ra, 360.0) * std::cos(j.Dec * M_PI / 180) * 3600;
    const double dNorth = (m.Dec - j.Dec) * 3600;
    const double off = std::hypot(dEast - east, dNorth - north);
    worst = std::fmax(worst, off);
    EXPECT_LT(off, 5.0) << name << " at MJD " << mjd << ": " << dEast << ", " << dNorth
                        << " against " << east << ", " << north;
    ++compared;
  }
  // 20 instants of four moons; a file that failed to open would give no rows and is caught here.
  EXPECT_EQ(compared, 80);
  std::printf("worst moon offset from PyEphem's: %.2f arcsec\n", worst);
}

}  // namespace
}  // namespace kestrava
