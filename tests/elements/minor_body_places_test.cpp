#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "astro/apparent_frame.h"
#include "astro/minor_bodies/imported_source.h"
#include "astro/shipped_ephemeris.h"
#include "astro/true_bodies.h"
#include "elements/element_file.h"

namespace kestrava {
namespace {

const std::string kFolder = KESTRAVA_TESTS_DIR "/data/minor_bodies/";

struct ReferencePlace {
  std::string Designation;
  double UtcMjd = 0, RaDeg = 0, DecDeg = 0;
};

// PyEphem's astrometric places (tests/data/minor_bodies/README).
std::vector<ReferencePlace> ReferencePlaces() {
  std::vector<ReferencePlace> places;
  std::ifstream in(kFolder + "places.txt");
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    const size_t comma = line.find(',');
    std::istringstream fields(line.substr(comma + 1));
    ReferencePlace p;
    p.Designation = line.substr(0, comma);
    char separator = 0;
    fields >> p.UtcMjd >> separator >> p.RaDeg >> separator >> p.DecDeg;
    places.push_back(p);
  }
  return places;
}

// The orbits of the files by their names ("Ceres", "1P/Halley"): XEphem's
// lines have no numbers.
std::map<std::string, ImportedOrbit> OrbitsOf(const std::vector<std::string>& files) {
  std::map<std::string, ImportedOrbit> orbits;
  for (const std::string& file : files) {
    const ElementReading reading = ReadElementFile(kFolder + file);
    EXPECT_EQ(reading.Unread, "") << file;
    EXPECT_TRUE(reading.Faults.empty()) << file;
    for (const ImportedOrbit& orbit : reading.Elements) orbits[orbit.Name] = orbit;
  }
  return orbits;
}

// Ceres, Vesta, 2P/Encke, 1P/Halley, a hyperbolic (C/2022 E3) and a parabolic
// comet (C/2020 K3), 20 instants each within two years of their epochs:
// the geocentric astrometric place (light time, J2000) within 2 arcseconds of
// PyEphem's a_ra, a_dec from the same elements, read from the MPC formats and
// from the XEphem lines PyEphem itself read.
TEST(MinorBodyPlaces, AgreeWithPyEphemFromEveryFormat) {
  const std::vector<ReferencePlace> places = ReferencePlaces();
  ASSERT_EQ(places.size(), 120u);
  const std::map<std::string, ImportedOrbit> mpc = OrbitsOf({"MPCORB.DAT", "CometEls.txt"});
  const std::map<std::string, ImportedOrbit> edb = OrbitsOf({"elements.edb"});
  ASSERT_EQ(mpc.size(), 6u);
  ASSERT_EQ(edb.size(), 6u);
  std::map<std::string, std::string> names;
  for (const auto& [name, orbit] : mpc) names[orbit.Designation] = name;
  double worst = 0;
  for (const auto* orbits : {&mpc, &edb}) {
    for (const ReferencePlace& ref : places) {
      const auto found = orbits->find(names[ref.Designation]);
      ASSERT_NE(found, orbits->end()) << ref.Designation;
      const ApparentFrame frame = MakeApparentFrame(ref.UtcMjd, ShippedEphemeris());
      const TrueObserver centre{{}, {}, {}};
      const BodyIdentity identity{found->second.Name, found->second.Kind};
      const SolarSystemObject object = ImportedObjectAt(frame, centre, found->second, identity);
      const J2000Place& got = object.True->Astrometric;
      const double dRa = std::remainder(got.Ra - ref.RaDeg, 360.0) *
                         std::cos(ref.DecDeg * M_PI / 180) * 3600;
      const double dDec = (got.Dec - ref.DecDeg) * 3600;
      const double off = std::hypot(dRa, dDec);
      worst = std::fmax(worst, off);
      EXPECT_LT(off, 2.0) << ref.Designation << " at MJD " << ref.UtcMjd << ": " << dRa
                          << "\" in RA, " << dDec << "\" in Dec";
    }
  }
  std::printf("worst offset from PyEphem: %.3f arcsec\n", worst);
}

}  // namespace
}  // namespace kestrava
