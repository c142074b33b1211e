#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "common/messages.h"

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

// Reads the right-ascension box in any form of ReadRightAscensionText
// ("05h35.3m", "5h35m17s", "5 35 17", "5:35:17", decimal hours) and the
// declination box in any form of ReadDeclinationText ("-5.4", "-5 23",
// "-5°23'", "-5:23:00"), then rewrites both in normal form ("05h35.3m",
// "-05.4deg"). The right ascension is kept to a tenth of a minute and brought
// into 0..24 h; a declination beyond a pole is held at it. A box that no form
// reads is refused with a message naming it and keeps the centre as it was.
void ReadCentreBoxes(std::string& text1, std::string& text2, CentreValues& centre,
                     MessageSink& messages);

// One box read as the true chart reads it, unrounded: the right ascension
// in degrees brought into [0, 360), the declination in degrees held at the
// poles. A box that no form reads is refused with a message naming it.
std::optional<double> ReadRightAscensionBox(const std::string& text, MessageSink& messages);
std::optional<double> ReadDeclinationBox(const std::string& text, MessageSink& messages);

// The boxes of the true chart, rounded for the eye only: "18h36m56s" and
// "+38°47'01\"" (both read back by the boxes' forms).
std::string ExactRaBoxText(double ra);
std::string ExactDecBoxText(double dec);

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
