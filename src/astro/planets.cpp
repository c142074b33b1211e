#include "astro/planets.h"

#include <cmath>

#include "astro/orbit_geometry.h"
#include "astro/planet_elements.h"
#include "astro/quadrant_angle.h"
#include "common/angles.h"

namespace kestrava {
namespace {

// Heliocentric position of one slot, equatorial frame of 1950.0, AU.
std::array<double, 3> HeliocentricPosition(const OrbitalElements& el) {
  const OrbitOrientation o = OrbitVectors(el.ArgPerihelion, el.Node, el.Inclination);
  const double e = el.Ecc;
  const double turns = el.MeanAnomaly / (2 * kClassicPi);
  const KeplerSolution k = SolveKepler(e, 2 * kClassicPi * (turns - std::floor(turns)));
  const double semiMinor = el.SemiAxis * std::sqrt(1 - e * e);
  std::array<double, 3> xyz{};
  for (int i = 0; i < 3; ++i) {
    xyz[i] = k.CosEMinusE * (o.P[i] * el.SemiAxis) + k.SinE * (o.Q[i] * semiMinor);
  }
  return xyz;
}

}  // namespace

PlanetPositions PlanetsAt(double mjd) {
  const double tau = Tau1950(mjd);
  PlanetPositions p;
  for (int slot = kFirstBody; slot <= kLastPlanet; ++slot) {
    p.BodyXyz[slot] = HeliocentricPosition(PlanetElements(slot, tau));
  }
  // The Earth seen from the Sun, reversed, is the Sun seen from the Earth.
  std::array<double, 3>& sun = p.BodyXyz[kSun];
  for (double& c : sun) c = -c;
  for (int slot = kFirstBody; slot <= kLastPlanet; ++slot) {
    if (slot == kSun) continue;
    for (int i = 0; i < 3; ++i) p.BodyXyz[slot][i] += sun[i];
  }
  for (int slot = kFirstBody; slot <= kLastPlanet; ++slot) {
    const auto& [x, y, z] = p.BodyXyz[slot];
    const double ra = QuadrantAngle(y, x);  // single precision
    // Distance projected on the equator; on the y-z plane that is |y|.
    const double projected = x == 0 ? std::abs(y) : x / std::cos(ra);
    const double hours = DegreesToHours(ra * kClassicDegreesPerRadian);
    p.BodyRa[slot] = hours / 24 * 360;
    p.BodyDec[slot] = std::atan(z / projected) * kClassicDegreesPerRadian;
  }
  return p;
}

}  // namespace kestrava
