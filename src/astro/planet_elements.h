#pragma once

namespace kestrava {

// Mean orbital elements of one numbered body at an instant, ecliptic and equinox 1950.0.
struct OrbitalElements {
  double Ecc = 0;
  double MeanAnomaly = 0;    // radians, not reduced
  double ArgPerihelion = 0;  // radians
  double Node = 0;           // radians
  double Inclination = 0;    // radians
  double SemiAxis = 0;       // astronomical units
};

// Elements of body 1..9 (3 is the Earth, giving the Sun) for tau1950 tropical
// centuries from 1950.0.
OrbitalElements PlanetElements(int slot, double tau1950);

}  // namespace kestrava
