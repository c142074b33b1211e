#pragma once

namespace kestrava {

// x in degrees, any sign; returns radians in [0, 2*Pi).
double ReduceAngle(double degrees);

// The Moon's mean elongation from the Sun in degrees, not reduced. Takes
// t1900 in Julian centuries from 1900 January 0.5.
double MeanElongationDegrees(double t1900);

// Mean arguments of the lunar series for the epoch 1900 January 0.5, radians
// in [0, 2*Pi).
struct FundamentalArguments {
  double MoonAnomaly = 0;         // l
  double SunAnomaly = 0;          // l'
  double MoonArgLatitude = 0;     // F
  double MoonElongation = 0;      // D
  double MoonNode = 0;            // N
  double MoonMeanLongitude = 0;   // used when the right ascension is formed
  double EarthLongitudeArg = 0;   // Le, in the two Venus terms of W
  double VenusMeanLongitude = 0;  // Lv, in the two Venus terms of W
};

// Takes t1900 in Julian centuries from 1900 January 0.5.
FundamentalArguments FundamentalArgs(double t1900);

}  // namespace kestrava
