#pragma once

namespace kestrava {

// Atmospheric refraction in degrees for a body at airlessAltitudeDeg (the
// true, geometric altitude, degrees), standard atmosphere (1010 hPa, 10 C).
// Saemundsson's formula (Sky & Telescope 72, 70, 1986), which takes the true
// altitude and holds down to the horizon, with Meeus's constant that makes it
// zero at the zenith. It peaks at a true altitude of -1.9 deg (0.74 deg); below
// that, where the formula turns back, it fades linearly to zero at -5 deg so
// that the seen altitude still rises with the true one.
double RefractionDeg(double airlessAltitudeDeg);

// The seen altitude: airlessAltitudeDeg + RefractionDeg(airlessAltitudeDeg).
double RefractedAltitudeDeg(double airlessAltitudeDeg);

}  // namespace kestrava
