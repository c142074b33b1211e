#pragma once

namespace kestrava {

// A place on the sky in the catalogue's frame: mean equator and equinox of
// J2000.0 (ICRS to well under an arcsecond).
struct J2000Position {
  double RaHours = 0;  // [0, 24)
  double DecDeg = 0;   // [-90, 90]
};

// A place on the sky in the frame a mount is pointed in: the true equator and
// equinox of the current instant ("JNow"), aberration included.
struct OfDatePosition {
  double RaHours = 0;  // [0, 24)
  double DecDeg = 0;   // [-90, 90]
};

// The angle between two places, in degrees [0, 180].
double SeparationDeg(const J2000Position& a, const J2000Position& b);

}  // namespace kestrava
