#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "satellites/satellite_passes.h"
#include "satellites/satellite_place.h"
#include "satellites/two_line_elements.h"

namespace kestrava {
namespace {

std::string ReadData(const std::string& name) {
  std::ifstream in(std::string(KESTRAVA_TESTS_DIR) + "/data/satellites/" + name);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct ReferencePass {
  double Rise, RiseAz, Culmination, CulminationAlt, Set, SetAz;
};

// Written by tools/reference_satellite_passes.py: PyEphem's passes of 21
// element sets of Debian's gpredict over two days from this instant.
constexpr double kStartMjd = 58139.0;  // 2018-01-21 0h UTC
constexpr double kDays = 2;
const std::map<std::string, Observer> kPlaces{
    {"paris", {2.3522, 48.8566, 35}},
    {"sydney", {151.2093, -33.8688, 58}},
    {"fairbanks", {-147.7164, 64.8378, 136}},
};

TEST(SatellitePasses, RiseCulminationAndSetAgreeWithPyEphemWithinFiveSeconds) {
  const TwoLineText sets = ReadTwoLineElements(ReadData("gpredict_sample.tle"));
  ASSERT_TRUE(sets.Problems.empty());
  ASSERT_EQ(sets.Sets.size(), 21u);
  std::map<std::pair<int, std::string>, std::vector<ReferencePass>> reference;
  std::istringstream lines(ReadData("passes_pyephem.txt"));
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    int number = 0;
    std::string place;
    ReferencePass p{};
    fields >> number >> place >> p.Rise >> p.RiseAz >> p.Culmination >> p.CulminationAlt >> p.Set >>
        p.SetAz;
    reference[{number, place}].push_back(p);
  }
  // Under half a degree a pass is a graze, its existence up to the propagators' kilometres.
  constexpr double kGrazingDeg = 0.5;
  int compared = 0, grazing = 0;
  double worstSeconds = 0;
  for (const TwoLineElements& elements : sets.Sets) {
    const Sgp4Orbit orbit(elements);
    // The 20 low orbits within 5 s. The 12-hour Molniya orbit rises at a
    // hundredth of a degree a second and culminates for an hour, and PyEphem's
    // deep-space terms are the original report's, kilometres from the revised
    // ones at its apogee: 15 s, and a minute for the flat culmination.
    const bool lowOrbit = elements.MeanMotionRevPerDay > 6.4;
    const double toleranceS = lowOrbit ? 5 : 15;
    const double culminationToleranceS = lowOrbit ? 5 : 60;
    for (const auto& [place, observer] : kPlaces) {
      SCOPED_TRACE(std::to_string(elements.CatalogNumber) + " at " + place);
      const auto passes = FindPasses(orbit, observer, kStartMjd, kStartMjd + kDays);
      const auto& want = reference[{elements.CatalogNumber, place}];
      // Passes are paired by their rises; a pass one side finds alone must
      // graze the horizon (PyEphem's search steps over some of these).
      std::size_t i = 0, k = 0;
      while (i < passes.size() || k < want.size()) {
        const double gapS = i < passes.size() && k < want.size()
                                ? (passes[i].Rise.UtcMjd - want[k].Rise) * 86400
                                : (i < passes.size() ? 1e9 : -1e9);
        if (gapS < -60) {
          EXPECT_LT(passes[i].Culmination.AltitudeDeg, kGrazingDeg) << "only here, pass " << i;
          ++i, ++grazing;
          continue;
        }
        if (gapS > 60) {
          EXPECT_LT(want[k].CulminationAlt, kGrazingDeg) << "only in PyEphem, pass " << k;
          ++k, ++grazing;
          continue;
        }
        const double riseS = (passes[i].Rise.UtcMjd - want[k].Rise) * 86400;
        const double setS = (passes[i].Set.UtcMjd - want[k].Set) * 86400;
        const double topS = (passes[i].Culmination.UtcMjd - want[k].Culmination) * 86400;
        worstSeconds = std::max({worstSeconds, std::fabs(riseS), std::fabs(setS), std::fabs(topS)});
        EXPECT_LT(std::fabs(riseS), toleranceS) << "pass " << i;
        EXPECT_LT(std::fabs(setS), toleranceS) << "pass " << i;
        EXPECT_LT(std::fabs(topS), culminationToleranceS) << "pass " << i;
        EXPECT_NEAR(passes[i].Culmination.AltitudeDeg, want[k].CulminationAlt, 0.1) << "pass " << i;
        ++compared, ++i, ++k;
      }
    }
  }
  EXPECT_GT(compared, 800);
  EXPECT_LT(grazing, 10);
  std::cout << compared << " passes (" << grazing << " grazing ones left out); worst time difference "
            << worstSeconds << " s\n";
}

// PyEphem's light of each low pass (light_pyephem.txt): its eclipsed flag and
// ephem.Sun sampled every second from rise to set. The ends of the visible
// part that the Sun's -6 degrees makes are held to it by time. Its shadow is
// not: it stands some 15 km wider than the umbra's cone (a cylinder, and the
// edges of it the satellites cross do not fit one radius), and a low orbit
// grazes the edge for up to a minute.
TEST(SatellitePasses, TheVisiblePartEndsWhereTheSunCrossesMinusSixDegreesAsPyEphemsSun) {
  const TwoLineText sets = ReadTwoLineElements(ReadData("gpredict_sample.tle"));
  std::istringstream lines(ReadData("light_pyephem.txt"));
  std::map<std::pair<int, std::string>, std::vector<SatellitePass>> ours;
  const auto field = [](const std::string& text) {
    return text == "-" ? std::optional<double>() : std::optional<double>(std::stod(text));
  };
  int twilights = 0;
  double worstSeconds = 0;
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    int number = 0;
    std::string place, rise, entry, exit, from, to;
    fields >> number >> place >> rise >> entry >> exit >> from >> to;
    const TwoLineElements* set = nullptr;
    for (const TwoLineElements& s : sets.Sets)
      if (s.CatalogNumber == number) set = &s;
    ASSERT_NE(set, nullptr);
    const Sgp4Orbit orbit(*set);
    auto& passes = ours[{number, place}];
    if (passes.empty()) passes = FindPasses(orbit, kPlaces.at(place), kStartMjd, kStartMjd + kDays);
    const SatellitePass* pass = nullptr;
    for (const SatellitePass& p : passes)
      if (std::fabs(p.Rise.UtcMjd - std::stod(rise)) * 86400 < 5) pass = &p;
    SCOPED_TRACE(line);
    ASSERT_NE(pass, nullptr);
    // The visible part's ends that come from the Sun's -6 degrees, not the
    // shadow (a second of PyEphem's sampling off it) or the horizon.
    const auto nearAny = [](double t, std::initializer_list<std::optional<double>> others) {
      for (const auto& o : others)
        if (o && std::fabs(t - *o) * 86400 < 90) return true;
      return false;
    };
    for (const auto& [mine, theirs] : {std::pair{pass->VisibleFromMjd, field(from)},
                                       std::pair{pass->VisibleToMjd, field(to)}}) {
      if (!theirs || nearAny(*theirs, {field(entry), field(exit), field(rise)}) ||
          std::fabs(*theirs - pass->Set.UtcMjd) * 86400 < 90)
        continue;
      ASSERT_TRUE(mine.has_value());
      // PyEphem's Sun is apparent, 20" from the geometric direction used here,
      // and at Fairbanks in January the Sun's altitude moves 0.002 deg/s.
      const double seconds = std::fabs(*mine - *theirs) * 86400;
      EXPECT_LT(seconds, 10);
      worstSeconds = std::max(worstSeconds, seconds);
      ++twilights;
    }
  }
  EXPECT_GE(twilights, 8);
  std::cout << twilights << " twilight ends within " << worstSeconds << " s\n";
}

}  // namespace
}  // namespace kestrava
