#pragma once

#include "common/j2000_place.h"

namespace kestrava {

// Places in degrees; the type names the frame (J2000Place, the catalogues',
// has its own header).
struct Equinox1950Place {
  double Ra = 0;
  double Dec = 0;
};
struct OfDatePlace {
  double Ra = 0;
  double Dec = 0;
};
// The right ascension and declination a view draws: the frame its method
// chose for the sky it shows.
struct DrawnPlace {
  double Ra = 0;
  double Dec = 0;
};

}  // namespace kestrava
