#pragma once

#include <array>

namespace kestrava {

// A Galilean moon's apparent place beside Jupiter, in Jupiter's equatorial
// radii: X along Jupiter's equator, positive towards the west, Y towards
// Jupiter's north, as the Earth sees it.
struct MoonOffset {
  double X = 0;
  double Y = 0;
};

// Io, Europa, Ganymede and Callisto at ttJd (TT Julian Date), light time
// included: Meeus, Astronomical Algorithms (2nd ed.), chapter 44, the lower
// accuracy method, as the astronomia package (MIT) gives it; good to a few
// hundredths of a radius (PyEphem's places within 3 arcseconds).
std::array<MoonOffset, 4> GalileanOffsets(double ttJd);

}  // namespace kestrava
