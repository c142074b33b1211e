#pragma once

#include <array>

#include "astro/time_base.h"
#include "common/body_slots.h"

namespace kestrava {

// Mean orbital elements of one slot at an instant, ecliptic and equinox 1950.0.
struct OrbitalElements {
  double Ecc = 0;
  double MeanAnomaly = 0;    // radians, not reduced
  double ArgPerihelion = 0;  // radians
  double Node = 0;           // radians
  double Inclination = 0;    // radians
  double SemiAxis = 0;       // astronomical units
};

// Elements of slot 1..9 (3 is the Earth, giving the Sun) for tau1950 tropical
// centuries from 1950.0.
OrbitalElements PlanetElements(int slot, double tau1950);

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

// Geocentric positions of slots 1..9 (index 0 unused), equator and equinox of
// 1950.0, geometric (no light time, aberration or precession).
struct PlanetPositions {
  // x towards the equinox, z towards the north pole; astronomical units.
  std::array<std::array<double, 3>, kLastPlanet + 1> BodyXyz{};
  std::array<double, kLastPlanet + 1> BodyRa{};   // degrees, 0 < value <= 360
  std::array<double, kLastPlanet + 1> BodyDec{};  // degrees
};

// Every slot 1..9 at the instant mjd (days, UT).
PlanetPositions PlanetsAt(double mjd);

// Runs ComputeMjd on t, then PlanetsAt its instant.
PlanetPositions ComputePlanets(TimeBase& t);

}  // namespace kestrava
