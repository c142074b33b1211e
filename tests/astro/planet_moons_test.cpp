#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "astro/body_sources.h"
#include "shipped_ephemeris.h"

namespace kestrava {
namespace {

constexpr Observer kGreenwich{0, 51.48, 0};

// Modified Julian Date of an ISO UTC time "YYYY-MM-DDTHH:MM:SSZ".
double MjdOf(const std::string& iso) {
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  std::sscanf(iso.c_str(), "%d-%d-%dT%d:%d:%dZ", &y, &mo, &d, &h, &mi, &s);
  // Days from 1970-01-01 of the civil date (Hinnant's algorithm).
  y -= mo <= 2;
  const int era = (y >= 0 ? y : y - 399) / 400;
  const int yoe = y - era * 400;
  const int doy = (153 * (mo + (mo > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  const double days = era * 146097.0 + doe - 719468;
  return 40587 + days + (h * 3600 + mi * 60 + s) / 86400.0;
}

// The apparent place of `moon` from that of `planet`, arcseconds east and
// north on the sky.
std::pair<double, double> OffsetArcsec(const SolarSystemObject& moon,
                                       const SolarSystemObject& planet) {
  const OfDatePlace& m = moon.True->Apparent;
  const OfDatePlace& p = planet.True->Apparent;
  const double east = std::remainder(m.Ra - p.Ra, 360.0) * std::cos(DegreesToRadians(p.Dec));
  return {east * 3600, (m.Dec - p.Dec) * 3600};
}

// PyEphem's moons at twenty instants of 2020-2030 (tools/reference_planet_moons.py):
// the Galilean moons from Jupiter within 5", Saturn's within twice what the
// two readings of Meeus's theories were seen to differ by (0.2" for the
// inner five, 0.9" Titan, 2.8" Hyperion, 2.2" Iapetus).
TEST(PlanetMoons, OffsetsFromTheirPlanetMatchPyEphem) {
  const std::map<std::string, double> limitArcsec = {
      {"Io", 5},      {"Europa", 5},  {"Ganymede", 5},  {"Callisto", 5},
      {"Mimas", 0.5}, {"Enceladus", 0.5}, {"Tethys", 0.5}, {"Dione", 0.5},
      {"Rhea", 0.5},  {"Titan", 2},   {"Hyperion", 6},  {"Iapetus", 5}};
  std::ifstream in(KESTRAVA_TESTS_DIR "/data/moons/planet_moons.csv");
  ASSERT_TRUE(in) << "planet_moons.csv";
  std::string line;
  std::getline(in, line);
  int rows = 0;
  std::string lastTime;
  std::vector<SolarSystemObject> objects;
  while (std::getline(in, line)) {
    std::istringstream fields(line);
    std::string time, name, east, north;
    std::getline(fields, time, ',');
    std::getline(fields, name, ',');
    std::getline(fields, east, ',');
    std::getline(fields, north, ',');
    if (time != lastTime) {
      const double mjd = MjdOf(time);
      const ApparentFrame frame = MakeApparentFrame(mjd, ShippedEphemeris());
      FillSolarSystem({SkyMethod::True, mjd, kGreenwich, &frame, &ShippedEphemeris()}, objects);
      lastTime = time;
    }
    const SolarSystemObject* moon = FindBody(objects, name);
    ASSERT_TRUE(moon) << name;
    ASSERT_EQ(moon->Kind, BodyKind::PlanetMoon);
    const SolarSystemObject* planet = FindBody(objects, moon->Primary);
    ASSERT_TRUE(planet) << moon->Primary;
    const auto [e, n] = OffsetArcsec(*moon, *planet);
    const double miss = std::hypot(e - std::stod(east), n - std::stod(north));
    EXPECT_LT(miss, limitArcsec.at(name)) << name << " at " << time << ": " << e << " " << n;
    ++rows;
  }
  EXPECT_EQ(rows, 20 * 12);
}

}  // namespace
}  // namespace kestrava
