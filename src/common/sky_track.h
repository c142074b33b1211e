#pragma once

#include <string>
#include <vector>

#include "common/j2000_place.h"

namespace kestrava {

// A moving object's path over the sky during a span: its J2000 places in
// time order, joined by straight lines when drawn, and its name.
struct SkyTrack {
  std::string Name;
  std::vector<J2000Place> Points;
};

}  // namespace kestrava
