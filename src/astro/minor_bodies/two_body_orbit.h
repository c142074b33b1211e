#pragma once

#include "astro/sky_vector.h"
#include "common/imported_orbit.h"

namespace kestrava {

// The Sun's gravitational parameter in au^3/day^2: the Gaussian constant
// squared, as the element services compute their orbits with.
inline constexpr double kSunGm = 0.01720209895 * 0.01720209895;

// The place (au) on its osculating two-body orbit of an object with these
// elements at ttJd (TT Julian Date), heliocentric on the axes of the ecliptic
// and equinox of J2000. Kepler's equation is solved in the universal variable
// (Stumpff's functions), which holds for every eccentricity: closed,
// parabolic, near-parabolic and open orbits alike.
Vector3 HeliocentricEclipticAt(const ImportedOrbit& elements, double ttJd);

// The same turned onto the equatorial (ICRS) axes by the obliquity of J2000
// (IAU 2006); the frame bias of some 20 mas is left out.
Vector3 HeliocentricIcrsAt(const ImportedOrbit& elements, double ttJd);

// The universal anomaly chi (au^0.5) of a body dtDays after its perihelion at
// qAu with alpha = (1 - e) / q: the root of
// sqrt(mu) dt = (1 - alpha q) chi^3 S(alpha chi^2) + q chi.
double UniversalAnomaly(double dtDays, double qAu, double alpha);

}  // namespace kestrava
