#include "astro/minor_bodies/two_body_orbit.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kestrava {
namespace {

// The time from perihelion to the true anomaly nu by the closed forms of
// Kepler's and Barker's equations (Danby, Fundamentals of Celestial
// Mechanics, 6.3-6.5), independent of the universal variable.
double DaysFromPerihelion(double q, double e, double nu) {
  const double k = std::sqrt(kSunGm);
  if (e < 1) {
    const double a = q / (1 - e);
    const double E = 2 * std::atan(std::sqrt((1 - e) / (1 + e)) * std::tan(nu / 2));
    return (E - e * std::sin(E)) * a * std::sqrt(a) / k;
  }
  if (e > 1) {
    const double a = q / (e - 1);
    const double H = 2 * std::atanh(std::sqrt((e - 1) / (e + 1)) * std::tan(nu / 2));
    return (e * std::sinh(H) - H) * a * std::sqrt(a) / k;
  }
  const double D = std::tan(nu / 2);
  return std::sqrt(2 * q * q * q) * (D + D * D * D / 3) / k;
}

// Every eccentricity, circular to far open, near and far from perihelion,
// before and after it: the place lies on the conic (r = q (1 + e) / (1 + e
// cos nu)) at the true anomaly whose time the closed forms give.
TEST(TwoBodyOrbit, PlaceLiesOnTheConicAtItsTimeForEveryEccentricity) {
  const double eccentricities[] = {0, 0.0786, 0.5, 0.967, 0.999999, 1,
                                   1.000001, 1.0003, 1.5, 4};
  const double days[] = {-20000, -3000, -365.25, -40, -1, -0.01, 0.01, 1, 40, 365.25, 3000, 20000};
  for (const double e : eccentricities) {
    for (const double dt : days) {
      ImportedOrbit orbit;
      orbit.PerihelionAu = 1.1;
      orbit.Eccentricity = e;
      orbit.PerihelionJd = 2460000.5;
      // In the plane of the ecliptic with the perihelion on the x axis.
      const Vector3 p = HeliocentricEclipticAt(orbit, orbit.PerihelionJd + dt);
      const double r = Length(p), nu = std::atan2(p[1], p[0]);
      EXPECT_NEAR(p[2], 0, 1e-12);
      EXPECT_NEAR(r, 1.1 * (1 + e) / (1 + e * std::cos(nu)), 1e-9 * r) << e << " " << dt;
      double expected = dt;
      if (e < 1) {
        const double a = 1.1 / (1 - e);
        const double period = 2 * M_PI * a * std::sqrt(a) / std::sqrt(kSunGm);
        expected = std::remainder(dt, period);
      }
      EXPECT_NEAR(DaysFromPerihelion(1.1, e, nu), expected, 1e-7 * std::fmax(1.0, std::fabs(dt)))
          << "e " << e << " at " << dt << " days";
    }
  }
}

}  // namespace
}  // namespace kestrava
