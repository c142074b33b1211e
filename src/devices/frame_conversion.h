#pragma once

#include <chrono>
#include <functional>

#include "devices/sky_positions.h"

namespace kestrava {

// The two directions between the catalogue's frame and a mount's frame for
// one instant (UTC), and the Earth's turn that takes the mount's frame to the
// horizon. The device code takes this record so that any method of the
// program's frame chain can be plugged in.
struct FrameConversion {
  std::function<OfDatePosition(const J2000Place&, std::chrono::system_clock::time_point)>
      J2000ToOfDate;
  std::function<J2000Place(const OfDatePosition&, std::chrono::system_clock::time_point)>
      OfDateToJ2000;
  // Greenwich apparent sidereal time, radians in [0, 2 pi): the hour angle
  // at Greenwich of the equinox the places of date count from.
  std::function<double(std::chrono::system_clock::time_point)> GreenwichSiderealRad;
};

}  // namespace kestrava
