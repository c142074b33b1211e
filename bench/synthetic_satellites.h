#pragma once

#include <cmath>
#include <cstdio>
#include <string>

#include "satellites/two_line_elements.h"

namespace kestrava {

// Element text of `count` satellites on the ISS's orbit of 2018-01-20, each
// with its own catalogue number, node and place along it, so that they spread
// over the sky as a public catalogue's low orbits do.
inline std::string SyntheticSatellites(int count) {
  const std::string line1 = "1 25544U 98067A   18020.89808844  .00002078  00000-0  38550-4 0  9992";
  const std::string line2 = "2 25544  51.6424  32.9776 0003646  28.7227  39.5332 15.54190080 95614";
  const auto checked = [](std::string line) {
    line.back() = static_cast<char>('0' + TwoLineChecksum(line));
    return line;
  };
  std::string text;
  for (int n = 1; n <= count; ++n) {
    char number[12], node[16], anomaly[16];
    std::snprintf(number, sizeof number, "%05d", n);
    std::snprintf(node, sizeof node, "%8.4f", std::fmod(n * 37.1, 360));
    std::snprintf(anomaly, sizeof anomaly, "%8.4f", std::fmod(n * 137.508, 360));
    std::string one = line1, two = line2;
    one.replace(2, 5, number);
    two.replace(2, 5, number);
    two.replace(17, 8, node);
    two.replace(43, 8, anomaly);
    text += "SATELLITE " + std::to_string(n) + "\n" + checked(one) + "\n" + checked(two) + "\n";
  }
  return text;
}

}  // namespace kestrava
