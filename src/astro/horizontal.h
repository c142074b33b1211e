#pragma once

namespace kestrava {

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
