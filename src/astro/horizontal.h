#pragma once

namespace kestrava {

// Angle of the point (x, y) in radians, 0 < value <= 2*Pi, in single
// precision: arctan(y/x) brought into its quadrant, so that a point on the
// positive x axis gives 2*Pi, not 0. For x exactly 0 it gives the limit of
// the rule: Pi/2 for y > 0, 3*Pi/2 for y < 0, and 2*Pi for the origin.
float QuadrantAngle(double y, double x);

// Position in the observer's sky.
struct HorizontalPosition {
  // Degrees from the south point through west (90 west, 180 north, 270 east),
  // 0 < value <= 360, single precision; exactly 360 means south.
  float Azimuth = 0;
  // Degrees above the horizon, -90..90; above 0 means visible.
  double Altitude = 0;
};

// Right ascension and declination to azimuth and altitude, without refraction,
// parallax or precession: the frame is whatever the caller supplies.
// Takes ra in degrees (any number of turns), dec in degrees (-90..90), the local
// sidereal time in radians and the observer's latitude in radians (north
// positive). The hour angle and the azimuth angle are held in single precision.
// Results stay finite on the prime vertical at latitude 0 (azimuth 90 or 270)
// and at the zenith and nadir (altitude +90 or -90).
HorizontalPosition EquatorialToHorizontal(double raDeg, double decDeg, double siderealRad,
                                          double latitudeRad);

}  // namespace kestrava
