#pragma once

#include <string>

namespace kestrava {

// Right ascension in degrees as hours, minutes and seconds to a tenth:
// "18h 40m 29.1s". A value of 360 or a little more (the Moon's right ascension
// is not reduced) reads "24h 00m 18.5s".
std::string RightAscensionText(double degrees);

// Declination in degrees as signed degrees, minutes and whole seconds of arc:
// "-23° 06′ 48″", "+08° 23′ 20″".
std::string DeclinationText(double degrees);

}  // namespace kestrava
