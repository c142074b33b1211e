#include "astro/quick_angles.h"

#include <array>
#include <cmath>
#include <numbers>

namespace kestrava {

namespace {

// The exact ratio, so that the results are the library's.
constexpr double kDegPerRad = 180 / std::numbers::pi;
constexpr int kStepsPerDegree = 2;
// The table runs from -360 to 720 degrees, so that right ascensions a turn
// either side of the circle need no reducing.
constexpr int kLowest = -360;
constexpr int kSteps = 3 * 360 * kStepsPerDegree + 1;
// Added and taken away again, rounds a double below 2^51 to a whole number
// without a call.
constexpr double kRounder = 0x1.8p52;

struct SineCosine {
  double Sine = 0;
  double Cosine = 1;
};

const std::array<SineCosine, kSteps>& Table() {
  static const std::array<SineCosine, kSteps> table = [] {
    std::array<SineCosine, kSteps> t;
    for (int k = 0; k < kSteps; ++k) {
      const double angle = (kLowest + static_cast<double>(k) / kStepsPerDegree) / kDegPerRad;
      t[k] = {std::sin(angle), std::cos(angle)};
    }
    return t;
  }();
  return table;
}

}  // namespace

void SinCosDegrees(double degrees, double& sine, double& cosine) {
  if (!(degrees >= kLowest && degrees <= kLowest + 3 * 360)) {
    sine = std::sin(degrees / kDegPerRad);
    cosine = std::cos(degrees / kDegPerRad);
    return;
  }
  const double step = (degrees * kStepsPerDegree + kRounder) - kRounder;
  // At most a quarter degree: the series' next terms stay below 1e-20.
  // Multiplied by reciprocals: a division costs as much as the rest.
  const double d = (degrees - step * (1.0 / kStepsPerDegree)) * (1 / kDegPerRad);
  const double d2 = d * d;
  const double sd = d * (1 - d2 * (1.0 / 6) * (1 - d2 * (1.0 / 20)));
  const double cd = 1 - d2 * 0.5 * (1 - d2 * (1.0 / 12) * (1 - d2 * (1.0 / 30)));
  const SineCosine& at =
      Table()[static_cast<size_t>(static_cast<int>(step) - kLowest * kStepsPerDegree)];
  sine = at.Sine * cd + at.Cosine * sd;
  cosine = at.Cosine * cd - at.Sine * sd;
}

Vector3 DirectionOfDegrees(double raDeg, double decDeg) {
  double sinRa = 0, cosRa = 1, sinDec = 0, cosDec = 1;
  SinCosDegrees(raDeg, sinRa, cosRa);
  SinCosDegrees(decDeg, sinDec, cosDec);
  return {cosDec * cosRa, cosDec * sinRa, sinDec};
}

}  // namespace kestrava
