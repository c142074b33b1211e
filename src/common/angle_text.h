#pragma once

#include <string>

namespace kestrava {

// How a right ascension's text treats a value at or past a full turn.
enum class HourRange {
  // As given: 360 or a little more (the Moon's right ascension is not
  // reduced) reads "24h 00m 18.5s", as the positions tables print it.
  AsGiven,
  // Reduced to a day of hours first: 359.99999 reads "00h 00m 00.0s", as a
  // card shows it.
  WithinDay,
};

// Right ascension in degrees as hours, minutes and seconds to a tenth:
// "18h 40m 29.1s".
std::string RightAscensionText(double degrees, HourRange range = HourRange::AsGiven);

// Declination in degrees as signed degrees, minutes and whole seconds of arc:
// "-23° 06′ 48″", "+08° 23′ 20″".
std::string DeclinationText(double degrees);

}  // namespace kestrava
