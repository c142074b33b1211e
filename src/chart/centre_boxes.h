#pragma once

#include <cstdint>
#include <string>

namespace kestrava {

// The chart's centre as the position boxes last gave it.
struct CentreValues {
  double CentreRaHours = 0;
  double CentreRaMinutes = 0;
  std::int16_t CentreRaSeconds = 0;  // whole seconds; a multiple of 6 after reading the box
  float CentreDec = 0;               // degrees, to 0.1 after reading the box
};

// Right ascension of the centre in degrees.
double CentreRaDegrees(const CentreValues& centre);

// Reads the right-ascension box by its fixed positions (hours 1-2, minutes
// 4-5, tenths of a minute 7) and the declination box as one number, then
// rewrites both in normal form ("05h07.3m", "+05.3deg"). A right ascension
// outside 0..24 h or with minutes outside 0..59 is brought into 0..360
// degrees first; a declination beyond a pole is held at it.
void ReadCentreBoxes(std::string& text1, std::string& text2, CentreValues& centre);

// A declination rounded to 0.1 degree, as the boxes keep it.
float RoundedDeclination(double dec);

// The declination box in normal form: sign, the size (a "0" in front below
// 10), "deg"; e.g. "+05.3deg", "-12.5deg", "+00deg", "+0.5deg".
std::string DeclinationBoxText(float dec);

// The right-ascension box written when the window opens: whole hours and
// minutes of a right ascension in degrees, e.g. "05h07m"; a minute that
// rounds to 60 counts into the next hour.
std::string OpeningRaBoxText(double ra);

}  // namespace kestrava
