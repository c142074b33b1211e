#include "astro/moon_arguments.h"

#include <cmath>

#include "common/angles.h"

namespace kestrava {

double ReduceAngle(double degrees) {
  const double turns = degrees / 360;
  return 2 * kClassicPi * (turns - std::floor(turns));
}

double MeanElongationDegrees(double t1900) {
  return 350.737486 + 444960 * t1900 + 307.114217 * t1900 - 0.001436 * (t1900 * t1900);
}

FundamentalArguments FundamentalArgs(double t1900) {
  const double t = t1900;
  const double t2 = t * t;
  // Each rate is split into whole revolutions (a multiple of 360) and the
  // remainder, so the large term carries no fractional degrees.
  FundamentalArguments a;
  a.MoonAnomaly = ReduceAngle(296.104608 + 477000 * t + 198.849108 * t + 0.009192 * t2);
  a.MoonArgLatitude = ReduceAngle(11.250889 + 483120 * t + 82.02515 * t - 0.003211 * t2);
  a.MoonMeanLongitude = ReduceAngle(270.434164 + 480960 * t + 307.883142 * t - 0.001133 * t2);
  a.MoonElongation = ReduceAngle(MeanElongationDegrees(t));
  a.EarthLongitudeArg = ReduceAngle(98.998753 + 35640 * t + 359.372886 * t);
  a.SunAnomaly = ReduceAngle(358.475833 + 35999.04975 * t - 0.00015 * t2);
  // The node regresses: negative for every instant after early 1913.
  a.MoonNode = ReduceAngle(259.183275 - 1800 * t - 134.142008 * t + 0.002078 * t2);
  a.VenusMeanLongitude = ReduceAngle(342.767053 + 58320 * t + 199.211911 * t + 0.00031 * t2);
  return a;
}

}  // namespace kestrava
