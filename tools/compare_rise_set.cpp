// Compares the program's rise, transit and set times and twilights (the true
// engine and the solver) with a reference table from reference_rise_set.py:
//     compare_rise_set data/EPHEM.CHB reference.csv
// prints the median and worst difference in seconds for the Sun and the Moon,
// and the events where one side finds an event and the other does not.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "astro/chebyshev_ephemeris.h"
#include "common/solar_system_object.h"
#include "planning/horizon_events.h"
#include "planning/true_samplers.h"

namespace {

using namespace kestrava;

// MJD of a UT date "YYYY-MM-DD".
double MjdOfDate(const std::string& day) {
  int y = 0, m = 0, d = 0;
  std::sscanf(day.c_str(), "%d-%d-%d", &y, &m, &d);
  // Counts the year from March, so that a leap day falls at its end: January and February become
  // months 10 and 11 of the year before. For 2024-01-15, a is 1, yy 6823, mm 10 and jdn 2460325.
  const int a = (14 - m) / 12, yy = y + 4800 - a, mm = m + 12 * a - 3;
  const long jdn = d + (153 * mm + 2) / 5 + 365L * yy + yy / 4 - yy / 100 + yy / 400 - 32045;
  // A Julian day number belongs to noon, so 0h lies half a day earlier; with the MJD offset of
  // 2400000.5 that makes 2400001, and the example gives 60324.
  return jdn - 2400001.0;
}

struct Solved {
  HorizonDay Horizon;
  TwilightDay Twilights[3];
};

std::optional<double> EventOf(const Solved& s, const std::string& event) {
  // The reference gives the first of each in the day.
  if (event == "rise") return FirstEvent(s.Horizon.Rises);
  if (event == "set") return FirstEvent(s.Horizon.Sets);
  if (event == "transit") return FirstEvent(s.Horizon.Transits);
  const int depth = event.starts_with("civil") ? 0 : event.starts_with("nautical") ? 1 : 2;
  return FirstEvent(event.ends_with("dawn") ? s.Twilights[depth].Dawns : s.Twilights[depth].Dusks);
}

void Report(const char* body, std::vector<double> seconds, int mismatches) {
  std::sort(seconds.begin(), seconds.end());
  // The median and the worst value below need at least one entry. With an even count the upper
  // middle one is taken: index 2 of 4.
  if (seconds.empty()) return;
  std::printf("%-5s %6zu events: median %.1f s, worst %.1f s, %d found by one side only\n", body,
              seconds.size(), seconds[seconds.size() / 2], seconds.back(), mismatches);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: compare_rise_set EPHEM.CHB reference.csv\n");
    return 2;
  }
  CollectedMessages messages;
  const auto ephemeris = ChebyshevEphemeris::Read(argv[1], messages);
  if (!ephemeris) {
    std::fprintf(stderr, "%s\n", messages.All().front().c_str());
    return 1;
  }
  std::ifstream in(argv[2]);
  std::string line;
  std::getline(in, line);  // the header
  std::map<std::tuple<std::string, std::string, std::string>, Solved> solved;
  std::map<std::string, std::vector<double>> seconds;
  std::map<std::string, int> mismatches;
  while (std::getline(in, line)) {
    std::vector<std::string> f;
    std::stringstream fields(line);
    for (std::string v; std::getline(fields, v, ',');) f.push_back(v);
    if (f.size() != 9 || f[8] == "unknown") continue;
    const std::string &lat = f[1], &lon = f[2], &elevation = f[3], &dip = f[4], &day = f[5],
                      &body = f[6], &event = f[7], &time = f[8];
    // The table's other bodies are for the tests' high places.
    if (body != "sun" && body != "moon") continue;
    const auto key = std::make_tuple(lat + "," + lon + "," + elevation + "," + dip, day, body);
    auto found = solved.find(key);
    if (found == solved.end()) {
      const Observer place{std::stod(lon), std::stod(lat), std::stod(elevation), std::stod(dip)};
      const BodySampler sampler =
          TrueBodySampler(body == "sun" ? kSunName : kMoonName, place, *ephemeris);
      const double start = MjdOfDate(day);
      Solved s;
      s.Horizon = FindHorizonDay(sampler, start, place.HorizonDipDeg);
      if (body == "sun") {
        const double depths[] = {kCivilTwilightDeg, kNauticalTwilightDeg, kAstronomicalTwilightDeg};
        for (int i = 0; i < 3; ++i) s.Twilights[i] = FindTwilightDay(sampler, start, depths[i]);
      }
      found = solved.emplace(key, s).first;
    }
    const std::optional<double> ours = EventOf(found->second, event);
    const bool none = time == "circumpolar" || time == "never";
    if (none || !ours) {
      if (none != !ours) ++mismatches[body];
      continue;
    }
    int h = 0, m = 0, sec = 0;
    std::sscanf(time.c_str() + 11, "%d:%d:%d", &h, &m, &sec);
    const double reference = MjdOfDate(time.substr(0, 10)) + (h * 3600 + m * 60 + sec) / 86400.0;
    seconds[body].push_back(std::fabs(*ours - reference) * 86400);
  }
  Report("sun", seconds["sun"], mismatches["sun"]);
  Report("moon", seconds["moon"], mismatches["moon"]);
  return 0;
}
