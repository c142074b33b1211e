#pragma once

namespace kestrava {

// Places in degrees; the type names the frame.
struct Equinox1950Place {
  double Ra = 0;
  double Dec = 0;
};
struct OfDatePlace {
  double Ra = 0;
  double Dec = 0;
};
struct J2000Place {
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
