#include "common/angle_text.h"

#include <cmath>
#include <cstdio>

#include "common/angles.h"

namespace kestrava {

std::string RightAscensionText(double degrees, HourRange range) {
  constexpr long kTenthsADay = 24 * 36000;
  const bool withinDay = range == HourRange::WithinDay;
  // Counted in tenths of a second of time.
  long tenths =
      std::lround(DegreesToHours(withinDay ? NormalisedDegrees(degrees) : degrees) * 36000);
  if (withinDay) tenths %= kTenthsADay;
  char text[32];
  // Whole numbers only, so the text has "." as its point under every locale.
  std::snprintf(text, sizeof text, "%02ldh %02ldm %02ld.%lds", tenths / 36000, tenths / 600 % 60,
                tenths % 600 / 10, tenths % 10);
  return text;
}

std::string DeclinationText(double degrees) {
  const long seconds = std::lround(std::abs(degrees) * 3600);
  char text[48];
  std::snprintf(text, sizeof text, "%c%02ld\u00b0 %02ld\u2032 %02ld\u2033", degrees < 0 ? '-' : '+',
                seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}

}  // namespace kestrava
