#pragma once

namespace kestrava {

// Atmospheric refraction in degrees for a body at airlessAltitudeDeg (the
// true, geometric altitude, degrees), standard atmosphere (1010 hPa, 10 C).
// Saemundsson's formula (Sky & Telescope 72, 70, 1986), which takes the true
// altitude and holds down to the horizon, with Meeus's constant that makes it
// zero at the zenith, for everything seen above the horizon: down to a true
// altitude of -0.6 deg, just below the -0.574 deg that is seen at 0. Below
// it, under the horizon, the refraction fades linearly to none at a true
// altitude of -1 deg, so that the seen altitude still rises with the true
// one and nothing lower than -1 deg is lifted at all.
double RefractionDeg(double airlessAltitudeDeg);

// The seen altitude: airlessAltitudeDeg + RefractionDeg(airlessAltitudeDeg).
double RefractedAltitudeDeg(double airlessAltitudeDeg);

}  // namespace kestrava
