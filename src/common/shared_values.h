#pragma once

#include <array>
#include <string>

#include "common/body_slots.h"

namespace kestrava {

// The values the three windows share: one instance for the whole program,
// owned by the program and passed by reference to each window's logic. They
// are zero or empty until first written.
struct SharedValues {
  // The six settings of KESTRAV.INI.
  double Longitude = 0;  // degrees, east positive
  double Latitude = 0;   // degrees, north positive
  std::string MarkFileName;
  double ZoomDownFactor = 0;  // 0.5..1, the chart's "+" shrinks the field by it
  double CcdFrameWidth = 0;   // degrees
  float CcdFrameHeight = 0;   // degrees, single precision as stored

  // Display switches handed to the chart window when it opens.
  int ShowPlanets = 0;
  int ShowNebulae = 0;
  int ShowMarks = 0;
  int ColourMode = 0;  // 0 colour, 1 black and white

  // Centre of the next chart, from a press on the zoomed horizon view.
  double ChartCentreRa = 0;   // degrees, 0..360
  double ChartCentreDec = 0;  // degrees

  // Positions of the last main redraw with planets on, slots 1..10 (0 unused).
  std::array<double, kBodyCount + 1> BodyRa{};   // degrees
  std::array<double, kBodyCount + 1> BodyDec{};  // degrees
  double MoonAge = 0;                            // days, 0..29.4
};

}  // namespace kestrava
