#pragma once

#include <array>

namespace kestrava {

// Unit vectors towards perihelion (P) and 90 degrees further along the orbit
// (Q), equatorial frame of 1950.0. Angles in radians.
struct OrbitOrientation {
  std::array<double, 3> P{};
  std::array<double, 3> Q{};
};
OrbitOrientation OrbitVectors(double argPerihelion, double node, double inclination);

// Kepler's equation by fixed-point iteration on E - M until two iterates
// differ by at most 1e-5 radians. Takes e and M (radians, 0 <= M < 2*Pi).
struct KeplerSolution {
  double SinE = 0;
  double CosE = 0;
  double CosEMinusE = 0;  // cos E - e
  int Evaluations = 0;    // how many times x' = e sin(x + M) was evaluated
};
KeplerSolution SolveKepler(double e, double meanAnomaly);

}  // namespace kestrava
