#pragma once

#include <chrono>
#include <functional>

#include "devices/sky_positions.h"

namespace kestrava {

// The two directions between the catalogue's frame and a mount's frame for
// one instant (UTC). The device code takes this record so that any method of
// the program's frame chain can be plugged in.
struct FrameConversion {
  std::function<OfDatePosition(const J2000Place&, std::chrono::system_clock::time_point)>
      J2000ToOfDate;
  std::function<J2000Place(const OfDatePosition&, std::chrono::system_clock::time_point)>
      OfDateToJ2000;
};

}  // namespace kestrava
