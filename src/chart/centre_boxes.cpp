/*
 * Turns the text of the chart's position boxes into coordinates and coordinates back into box
 * text. ReadCentreBoxes rounds what was typed into CentreValues and rebuilds both texts from it,
 * so the boxes show what is kept; the single-box readers return unrounded degrees instead. A text
 * that cannot be read yields nothing after a message.
 */
#include "chart/centre_boxes.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "common/angles.h"
#include "common/number_text.h"
#include "common/sexagesimal_text.h"

namespace kestrava {

namespace {

// A tenth of a minute of right ascension is 6 seconds of time; a day holds
// 24 x 600 of them.
constexpr double kSecondsPerTenth = 6;
constexpr long kTenthsPerDay = 24 * 600;

// Puts a right ascension in hours into whole hours, minutes and tenths of a
// minute inside 0..24 h, as the box shows it.
void SetRaHours(double typedHours, CentreValues& centre) {
  // fmod drops whole turns but keeps the sign, so -25 becomes -1 here and 23 below.
  double hours = std::fmod(typedHours, 24);
  // An infinite or invalid number leaves fmod as NaN, which must not reach the cast to long.
  if (!std::isfinite(hours)) hours = 0;
  if (hours < 0) hours += 24;
  // The remainder is taken after rounding: 23.9999 h gives 14400 tenths, which must become 0 and
  // not 24 h. 5h35m17s gives 3353 tenths, that is 5 h, 35 min and 3 tenths, kept as 18 s.
  const long tenths = static_cast<long>(MakeWhole(hours * 600)) % kTenthsPerDay;
  centre.CentreRaHours = static_cast<double>(tenths / 600);
  centre.CentreRaMinutes = static_cast<double>(tenths % 600 / 10);
  centre.CentreRaSeconds = static_cast<std::int16_t>(tenths % 10 * kSecondsPerTenth);
}

// The right-ascension box in hours as typed, any number of turns.
std::optional<double> ReadTypedHours(const std::string& text, MessageSink& messages) {
  if (const auto ra = ReadRightAscensionText(text)) return ra->Total();
  messages.Report("Right ascension box: \"" + text +
                  "\" is not a right ascension such as 05h35.3m, 5h35m17s, 5 35 17, 5:35:17 "
                  "or 5.588 (hours); the centre is kept");
  return std::nullopt;
}

}  // namespace

double CentreRaDegrees(const CentreValues& centre) {
  return (centre.CentreRaHours + centre.CentreRaMinutes / 60 + centre.CentreRaSeconds / 3600.0) /
         24 * 360;
}

float RoundedDeclination(double dec) {
  // Clamping comes first, so the result stays within the poles; -5.3911 becomes -53.911, then -54,
  // then -5.4.
  return static_cast<float>(MakeWhole(std::clamp(dec, -90.0, 90.0) * 10) / 10);
}

std::string DeclinationBoxText(float dec) {
  const float size = std::fabs(dec);
  std::string digits = PlainNumberText(size);
  if (size < 10) digits = "0" + digits;
  return (dec < 0 ? "-" : "+") + digits + "deg";
}

std::optional<double> ReadRightAscensionBox(const std::string& text, MessageSink& messages) {
  const std::optional<double> typed = ReadTypedHours(text, messages);
  if (!typed) return std::nullopt;
  const double degrees = NormalisedDegrees(HoursToDegrees(*typed));
  return std::isfinite(degrees) ? degrees : 0;
}

std::optional<double> ReadDeclinationBox(const std::string& text, MessageSink& messages) {
  if (const auto dec = ReadDeclinationText(text)) return std::clamp(dec->Total(), -90.0, 90.0);
  messages.Report("Declination box: \"" + text +
                  "\" is not a declination such as -5.4, -5 23, -5\u00b023' or -5:23:00 "
                  "(degrees); the centre is kept");
  return std::nullopt;
}

std::string ExactRaBoxText(double ra) {
  constexpr long kSecondsPerDay = 24L * 3600;
  // Rounding comes before the remainder: 359.999 degrees gives 86400 s, which wraps to 00h00m00s.
  const long seconds = std::lround(DegreesToHours(NormalisedDegrees(ra)) * 3600) % kSecondsPerDay;
  return TwoDigitField(static_cast<int>(seconds / 3600)) + "h" +
         TwoDigitField(static_cast<int>(seconds / 60 % 60)) + "m" +
         TwoDigitField(static_cast<int>(seconds % 60)) + "s";
}

std::string ExactDecBoxText(double dec) {
  const long seconds = std::lround(std::fabs(dec) * 3600);
  // The minus needs a rounded size above zero, so -0.0001 degrees is written with a plus.
  return std::string(dec < 0 && seconds > 0 ? "-" : "+") +
         TwoDigitField(static_cast<int>(seconds / 3600)) + "\u00b0" +
         TwoDigitField(static_cast<int>(seconds / 60 % 60)) + "'" +
         TwoDigitField(static_cast<int>(seconds % 60)) + "\"";
}

void ReadCentreBoxes(std::string& text1, std::string& text2, CentreValues& centre,
                     MessageSink& messages) {
  // Each box is taken alone: a refused one keeps its old value while the other still counts, and
  // both texts are rewritten either way.
  if (const auto hours = ReadTypedHours(text1, messages)) SetRaHours(*hours, centre);
  if (const auto dec = ReadDeclinationBox(text2, messages)) {
    // The box is read into single precision before it is rounded to 0.1 degree.
    centre.CentreDec = RoundedDeclination(static_cast<float>(*dec));
  }

  const int tenth = centre.CentreRaSeconds / static_cast<int>(kSecondsPerTenth);
  text1 = TwoDigitField(static_cast<int>(centre.CentreRaHours)) + "h" +
          TwoDigitField(static_cast<int>(centre.CentreRaMinutes)) + "." + std::to_string(tenth) +
          "m";
  text2 = DeclinationBoxText(centre.CentreDec);
}

std::string OpeningRaBoxText(double ra) {
  int hours = static_cast<int>(std::floor(DegreesToHours(ra)));
  int minutes = static_cast<int>(MakeWhole(DegreesToHours(ra - HoursToDegrees(hours)) * 60));
  // 359.99 degrees is 23 h and 59.96 min, which rounds to 60 and carries to 00h00m. Only this
  // carry wraps the hour, so the right ascension has to come in from 0 to below 360.
  if (minutes == 60) {
    minutes = 0;
    hours = (hours + 1) % 24;
  }
  return TwoDigitField(hours) + "h" + TwoDigitField(minutes) + "m";
}

}  // namespace kestrava
