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
  // From kestrava.conf: how both views compute the sky.
  SkyMethod Method = SkyMethod::True;
};

// The place's name and elevation, the clock's zone and the dip of the
// horizon, as kestrava.conf holds them; the coordinates stay in
// SharedSettings.
struct SharedPlace {
  std::string Name;            // empty: an unnamed place
  double ElevationMetres = 0;  // above sea level
  std::string Zone;            // IANA id or "UTC+09:00"; empty: the computer's own zone
  double HorizonDipDeg = 0;    // below the standard horizon of rise and set; 0: the standard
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
  SharedPlace Place;
  DisplaySwitches Switches;
  ChartHandOver HandOver;
  // Where the telescope points, once it has reported a real position.
  std::optional<MountMark> Mount;
};

}  // namespace kestrava
