#pragma once

#include <optional>
#include <string>

#include "common/mount_mark.h"
#include "common/sky_snapshot.h"

namespace kestrava {

// The six settings of KESTRAV.INI as the windows use them.
struct SharedSettings {
  double Longitude = 0;  // degrees, east positive
  double Latitude = 0;   // degrees, north positive
  std::string MarkFileName;
  double ZoomDownFactor = 0;  // 0.5..1, the chart's "+" shrinks the field by it
  double CcdFrameWidth = 0;   // degrees
  float CcdFrameHeight = 0;   // degrees, single precision as stored
};

// Display switches handed to the chart window when it opens.
struct DisplaySwitches {
  int ShowPlanets = 0;
  int ShowNebulae = 0;
  int ShowMarks = 0;
  int ColourMode = 0;  // 0 colour, 1 black and white
};

// What the main view hands to the chart: the centre of the next chart, from a
// press on the zoomed horizon view, and the sky of its last redraw with the
// planets on, whose bodies the chart draws.
struct ChartHandOver {
  double CentreRa = 0;   // degrees, 0..360
  double CentreDec = 0;  // degrees
  SkySnapshot Sky;
};

// The values the three windows share: one instance for the whole program,
// owned by the program and passed by reference to each window's logic. They
// are zero or empty until first written.
struct SharedValues {
  SharedSettings Settings;
  DisplaySwitches Switches;
  ChartHandOver HandOver;
  // Where the telescope points, once it has reported a real position.
  std::optional<MountMark> Mount;
};

}  // namespace kestrava
