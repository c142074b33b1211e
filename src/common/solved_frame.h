#pragma once

#include "common/j2000_place.h"
#include "common/mount_mark.h"

namespace kestrava {

// Where a solved picture showed the camera's frame: its centre, its size and
// the angle of its top side east of north, as the solver found them.
struct SolvedFrame {
  J2000Place Centre;
  FrameSize Size;
  double PositionAngleDeg = 0;
};

}  // namespace kestrava
